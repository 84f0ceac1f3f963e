// SDL's inline JavaScript calls these without declaring them. (On a command line, CMake would mangle the `$`.)
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push("$autoResumeAudioContext", "$dynCall");
