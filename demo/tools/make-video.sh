#!/bin/sh
# Makes the stand-in server's short video: eight seconds of a yellow ball bouncing on the
# brand purple, with a tone, 540 x 960, VP8 and Vorbis in WebM. The ball is drawn small and
# scaled up, so that it fills a fair part of the frame.
set -eu
out="$1"
gst-launch-1.0 -q \
    videotestsrc pattern=ball motion=wavy background-color=0xFF6950A1 foreground-color=0xFFFFD200 \
        num-buffers=240 ! \
    video/x-raw,width=180,height=320,framerate=30/1 ! videoscale ! video/x-raw,width=540,height=960 ! \
    videoconvert ! vp8enc deadline=1 target-bitrate=600000 ! queue ! mux. \
    audiotestsrc wave=sine freq=440 volume=0.2 num-buffers=375 ! audioconvert ! \
    vorbisenc ! queue ! mux. \
    webmmux name=mux ! filesink location="$out.part"
mv "$out.part" "$out"
