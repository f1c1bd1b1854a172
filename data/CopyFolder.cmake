# cmake -DSOURCE=<folder> -DDEST=<folder> -P CopyFolder.cmake
# Copies a data folder beside the program; a folder with nothing in it yet is not in git.
file(MAKE_DIRECTORY "${DEST}")
if(IS_DIRECTORY "${SOURCE}")
    # The drawings the icons are made from stay in the tree.
    file(COPY "${SOURCE}/" DESTINATION "${DEST}" PATTERN "src" EXCLUDE)
endif()
