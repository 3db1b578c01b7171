#!/bin/sh
# Makes the stand-in server's short video: eight seconds of moving colour bars with a tone,
# 540 x 960, VP8 and Vorbis in WebM.
set -eu
out="$1"
gst-launch-1.0 -q \
    videotestsrc pattern=smpte100 num-buffers=240 ! \
    video/x-raw,width=540,height=960,framerate=30/1 ! videoconvert ! \
    vp8enc deadline=1 target-bitrate=600000 ! queue ! mux. \
    audiotestsrc wave=sine freq=440 volume=0.2 num-buffers=375 ! audioconvert ! \
    vorbisenc ! queue ! mux. \
    webmmux name=mux ! filesink location="$out.part"
mv "$out.part" "$out"
