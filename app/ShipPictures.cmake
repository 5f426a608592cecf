# Runs the built game headless to the lobby once per screen size and keeps the pictures it made
# as the shipped picture folder, so a player's first start reads them instead of rasterising.
#   cmake -DGAME=... -DSCRIPT=... -DSIZES=WxH,WxH -DOUT=folder -P ShipPictures.cmake
foreach(var GAME SCRIPT SIZES OUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ShipPictures.cmake needs -D${var}=...")
    endif()
endforeach()
string(REPLACE "," ";" sizes "${SIZES}")
set(work "${OUT}.work")
file(REMOVE_RECURSE "${work}")
foreach(size IN LISTS sizes)
    # A fresh install at each size: a returning player's lobby shows other pictures.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
                "${GAME}" --headless --size ${size} --ads none --seed 11 --no-shipped-pictures
                --data-dir "${work}/${size}" --script "${SCRIPT}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE log
        ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "making the lobby's pictures at ${size} failed (${status}):\n${log}")
    endif()
endforeach()
# Only the pictures go out; the runs' saved games stay behind.
file(GLOB_RECURSE made "${work}/*.pixels")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY ${made} DESTINATION "${OUT}")
file(REMOVE_RECURSE "${work}")
file(GLOB shipped "${OUT}/*.pixels")
list(LENGTH shipped count)
message(STATUS "${count} shipped pictures for ${SIZES} in ${OUT}")
