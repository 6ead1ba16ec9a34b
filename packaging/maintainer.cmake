# Read by cpack when it makes the package: the maintainer is the packager's of the moment,
# given as cpack -D VIMBREL_MAINTAINER="Name <address>", or from DEBFULLNAME and DEBEMAIL as
# Debian's own tools read them (DEBEMAIL may hold "Name <address>" by itself).
if(NOT VIMBREL_MAINTAINER AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if("$ENV{DEBEMAIL}" MATCHES "<")
        set(VIMBREL_MAINTAINER "$ENV{DEBEMAIL}")
    elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "")
        set(VIMBREL_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    endif()
endif()
if(NOT VIMBREL_MAINTAINER)
    message(FATAL_ERROR "The package needs a maintainer: set DEBFULLNAME and DEBEMAIL "
        "(your name and address), or give cpack -D VIMBREL_MAINTAINER=\"Name <address>\".")
endif()
set(CPACK_PACKAGE_CONTACT "${VIMBREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VIMBREL_MAINTAINER}")
