# Run by cpack on the staged files, before it packs them.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
# The changelog entry is signed by the package's maintainer, given when the package is made.
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
set(VIMBREL_MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
file(READ "${CPACK_VIMBREL_CHANGELOG_IN}" text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE "${root}/${CPACK_VIMBREL_DOC_DIR}/changelog" "${text}")
# -n: no time stamp, so the package is reproducible.
execute_process(COMMAND gzip -9nf "${root}/${CPACK_VIMBREL_DOC_DIR}/changelog" COMMAND_ERROR_IS_FATAL ANY)
# A strip leaves the compiler's .comment and the .note section, which Debian removes.
execute_process(COMMAND "${CPACK_VIMBREL_OBJCOPY}" --remove-section=.comment --remove-section=.note
    "${root}/${CPACK_VIMBREL_PROGRAM}" COMMAND_ERROR_IS_FATAL ANY)
