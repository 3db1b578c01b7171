// The video probe's helper program: probes one video and exits (platform/media/VideoProbeHelper.h).
#include "platform/media/VideoProbeHelper.h"

int main(int argc, char** argv)
{
    return platform::runVideoProbeHelper(argc, argv);
}
