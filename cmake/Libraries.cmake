# Every third-party library. All come from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)

# Makes the pkg-config module available as the target ext::<name>.
function(wuxia_library name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(ext::${name} ALIAS PkgConfig::${name})
endfunction()

wuxia_library(cairo cairo-ft)
wuxia_library(crypto libcrypto)
wuxia_library(curl libcurl)
wuxia_library(egl egl)
wuxia_library(fmt fmt)
wuxia_library(freetype freetype2)
wuxia_library(gles glesv2)
wuxia_library(httplib cpp-httplib)
wuxia_library(jpeg libjpeg)
wuxia_library(minizip minizip)
wuxia_library(openal openal)
wuxia_library(png libpng)
wuxia_library(sdl sdl2)
wuxia_library(secret libsecret-1)
wuxia_library(sndfile sndfile)
wuxia_library(zlib zlib)

find_package(box2d REQUIRED)
add_library(ext::box2d ALIAS box2d::box2d)

# Only the headers: whoever loads the library brings the virtual machine.
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)

# Asio, CLI11, nlohmann-json, rapidxml and utfcpp are headers on the compiler's own search path.

# The text font of the demo pack and of the tests.
find_file(WUXIA_TEXT_FONT LXGWWenKai-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lxgw-wenkai TTF REQUIRED)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
