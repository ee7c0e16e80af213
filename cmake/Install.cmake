# The package for find_package(Tessvane). It depends on nothing: the JSON library is compiled into GraphText.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/Tessvane)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Tessvane)

foreach(name Runtime GraphText)
    if(TARGET Tessvane${name})
        set_target_properties(Tessvane${name} PROPERTIES EXPORT_NAME ${name})
        install(TARGETS Tessvane${name} EXPORT Tessvane INCLUDES DESTINATION ${header_folder})
    endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${header_folder}
    FILES_MATCHING PATTERN *.h PATTERN Detail EXCLUDE)
install(EXPORT Tessvane NAMESPACE Tessvane:: FILE TessvaneConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(TessvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TessvaneConfigVersion.cmake DESTINATION ${package_folder})
