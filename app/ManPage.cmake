# Writes the manual page from the game's own --help, so the two never disagree.
#   cmake -DGAME=... -DVERSION=... -DOUT=velvetbloom.6 -P ManPage.cmake
execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} --help failed (${status})")
endif()
# Backslashes and leading dots mean something to roff.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "\n\\." "\n\\\\&." help "${help}")
file(WRITE "${OUT}" ".TH VELVETBLOOM 6 \"\" \"velvetbloom ${VERSION}\" \"Games\"
.SH NAME
velvetbloom \\- a makeover game: care for a doll's skin, make her up, dress her, take her photo
.SH SYNOPSIS
.B velvetbloom
[\\fIOPTIONS\\fR]
.SH DESCRIPTION
Velvet Bloom opens a window and plays with the mouse or a touch screen. Escape goes back,
F11 or Alt+Enter toggles full screen, the mouse wheel scrolls the lists. Progress is kept in
the per-user data folder (\\fI$XDG_DATA_HOME/Corvamint/VelvetBloom\\fR, by default
\\fI~/.local/share/Corvamint/VelvetBloom\\fR) unless \\fB--data-dir\\fR says otherwise.
.SH OPTIONS
.nf
${help}
.fi
.SH ENVIRONMENT
.TP
.B VB_CONTENT_DIR
The content folder to read instead of the installed one.
.SH EXIT STATUS
0 done, 1 no data folder, 2 bad arguments or script, 3 content errors, 4 the platform did not
start.
")
