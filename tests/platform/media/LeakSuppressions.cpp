// The audio and media libraries keep a few allocations for the life of the process (the
// sound server connection that fails on a machine without sound, GStreamer's registry);
// they are not ours and not leaks of this program.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer asks for.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgstreamer-1.0.so\n";
}
