#!/bin/sh
# windows-compile-one.sh STAMP COMMAND...: runs the compile; STAMP is made when it succeeds, STAMP.errors
# holds the compiler's messages when it fails. Always succeeds itself, so that the build goes on and a
# failed source is compiled again by the next build.
stamp=$1
shift
if "$@" >"$stamp.errors" 2>&1; then
  rm -f "$stamp.errors"
  touch "$stamp"
else
  rm -f "$stamp"
fi
exit 0
