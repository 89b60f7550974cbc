# Packages built by cpack from the install rules. On Debian: a .deb named
# tavrin_<version>_<architecture>.deb whose library dependencies are worked
# out by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME "tavrin")
set(CPACK_PACKAGE_VENDOR "The Tavrin developers")
set(TAVRIN_MAINTAINER "The Tavrin developers <maintainers@tavrin.invalid>"
    CACHE STRING "Maintainer of the packages: name and e-mail address")
set(CPACK_PACKAGE_CONTACT "${TAVRIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "financial calculator for installments, loans and savings plans")
set(CPACK_PACKAGE_DESCRIPTION
"Tavrin relates the six quantities of a purchase on installments, a loan or a
savings plan: present value, number of periods, down payment, installment,
interest rate per period and future value. Type the quantities you know and
press the button of the one you want. A second window converts an interest
rate between a day, a month and a year.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAVRIN_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tavrin")
set(CPACK_STRIP_FILES ON)

if(NOT CPACK_GENERATOR)
  if(WIN32)
    set(CPACK_GENERATOR "ZIP")
  else()
    set(CPACK_GENERATOR "DEB")
  endif()
endif()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are drawn for an Arial-metric sans serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-liberation")
# Qt finds its platform plugin for X and Wayland at run time, so no library
# of the program names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
