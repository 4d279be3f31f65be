# The system libraries, each as an imported target PkgConfig::<NAME>. scripts/packages.txt lists their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(mj_find name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

mj_find(CRYPTO libcrypto)
mj_find(CURL libcurl)
mj_find(ESPEAK espeak-ng)
mj_find(FMT fmt)
mj_find(FONTCONFIG fontconfig)
mj_find(GLES glesv2)
mj_find(HTTPLIB cpp-httplib)
mj_find(PUGIXML pugixml)
mj_find(RSVG librsvg-2.0 cairo)
mj_find(SDL sdl2 SDL2_image SDL2_ttf SDL2_mixer)
mj_find(SECRET libsecret-1)
mj_find(SNDFILE sndfile)
mj_find(SPDLOG spdlog)
mj_find(ZIP libzip)
mj_find(ZLIB zlib)
