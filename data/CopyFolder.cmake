# cmake -DSOURCE=<folder> -DDEST=<folder> -P CopyFolder.cmake
# Copies a data folder beside the program; a folder with nothing in it yet is not in git.
file(MAKE_DIRECTORY "${DEST}")
if(IS_DIRECTORY "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DEST}")
endif()
