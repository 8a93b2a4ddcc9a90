# The installed program folder, laid out as the program expects it beside its executables:
#   cs40518, cs40518-cli(-report)  the programs (statically linked to our libraries, so the folder can move)
#   LANGUAGE/               the shipped language files and flags
#   MASTER/                 a note on where the firmware image and the update program go
# The program creates PROJECTS/ and Montavor.xml itself; an installation never touches them.
install(TARGETS cs40518 cs40518-cli cs40518-cli-report RUNTIME DESTINATION .)

file(GLOB_RECURSE cs_shipped_files RELATIVE ${PROJECT_SOURCE_DIR}/data CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/data/LANGUAGE/* ${PROJECT_SOURCE_DIR}/data/MASTER/*)
install(CODE "set(CS_SHIPPED_SOURCE_DIR \"${PROJECT_SOURCE_DIR}/data\")
set(CS_SHIPPED_FILES \"${cs_shipped_files}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_shipped_files.cmake)
