// The devices the look tests draw at: a phone at 540 x 960 with the density such a phone
// has, and a tablet. A look test takes them as its parameter, and its tests are named after
// them (deviceName).
#pragma once

#include <QSize>
#include <gtest/gtest.h>
#include <string>

namespace testing_support {

struct Device
{
    const char* name;
    QSize size;
    double dpi;
};

inline const Device kDevices[] = {{"phone", {540, 960}, 401.0 * 540 / 1242}, {"tablet", {768, 1024}, 132}};

inline std::string deviceName(const testing::TestParamInfo<Device>& info)
{
    return info.param.name;
}

} // namespace testing_support
