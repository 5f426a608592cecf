#!/bin/sh
# Runs a test program emscripten built, for CMake's checks: this Node would otherwise give the
# program's own loader a fetch() it cannot use on a file.
exec node --no-experimental-fetch "$@"
