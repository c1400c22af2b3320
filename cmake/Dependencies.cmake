# Every third-party library is a Debian package; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer fontconfig freetype2 harfbuzz)
# SDL2_mixer passes on feature macros that would contradict the precompiled headers.
set_target_properties(PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libpng libjpeg)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The precompiled headers must be built with the definitions their users have.
add_compile_definitions(FMT_SHARED)
