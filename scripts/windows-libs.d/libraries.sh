# The build of each Windows library, sourced by windows-libs. Each build_<library> function runs in the
# unpacked source folder and installs into $prefix; the libraries built before it are already there.
# Static libraries only: the program is one executable that ships no DLL.

host=x86_64-w64-mingw32
export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib STRIP=$host-strip
export CFLAGS="-O2" CXXFLAGS="-O2"

# Where each library's licence and copyright files are in its unpacked source, beside Debian's
# copyright file, which every one has.
declare -A licence_files=(
  [libjpeg-turbo]="LICENSE.md README.ijg"
  [libpng1.6]="LICENSE"
  [freetype]="LICENSE.TXT docs/FTL.TXT docs/GPLv2.TXT"
  [tiff]="LICENSE.md"
  [imagemagick]="LICENSE NOTICE"
)

autotools_env() {
  export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
}

cmake_build() {
  cmake -S . -B build -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$here/windows-libs.d/mingw-toolchain.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build build -j"$jobs"
  cmake --install build
}

# zlib is Debian's own MinGW build; copied into the prefix, where the linker takes its static library
# before the system folder's import library of the DLL.
install_zlib() {
  local sys=/usr/$host
  cp "$sys/include/zlib.h" "$sys/include/zconf.h" "$prefix/include/"
  cp "$sys/lib/libz.a" "$prefix/lib/"
  cat >"$prefix/lib/pkgconfig/zlib.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: zlib
Description: zlib compression library
Version: $(sed -n 's/^Version: //p' "$sys/lib/pkgconfig/zlib.pc")
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
EOF
  mkdir -p "$prefix/share/licenses/zlib"
  cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/share/licenses/zlib/"
}

build_libjpeg-turbo() {
  cmake_build -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON \
    -DCMAKE_ASM_NASM_COMPILER=nasm
}

build_libpng1.6() {
  autotools_env
  ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
    --disable-dependency-tracking --disable-maintainer-mode
  # The library alone: its tools and test programs are left out.
  make -j"$jobs" libpng16.la
  make install bin_PROGRAMS= check_PROGRAMS=
}

build_freetype() {
  autotools_env
  ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
    --with-zlib=yes --without-png --without-bzip2 --without-harfbuzz --without-brotli --without-librsvg
  make -j"$jobs"
  make install
}

build_tiff() {
  cmake_build -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF \
    -Dtiff-docs=OFF -Dcxx=OFF -Djpeg=ON -Dzlib=ON -Dold-jpeg=ON -Djbig=OFF -Dlzma=OFF -Dzstd=OFF \
    -Dwebp=OFF -Dlerc=OFF -Dlibdeflate=OFF -Djpeg12=OFF \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

# Q16 without HDRI like Debian's Linux packages, no modules, no X, with OpenMP as Debian's (its runtime
# linked into the program by its -static link: no DLL to ship): the finishing's delegates only. The
# libraries alone: the command-line tools are left out, as their link needs the socket library, which
# configure must not be given (there it turns on the distributed pixel cache, which needs Unix headers).
build_imagemagick() {
  autotools_env
  ./configure --host=$host --prefix="$prefix" --disable-shared --enable-static \
    --disable-dependency-tracking --without-gcc-arch \
    --with-quantum-depth=16 --disable-hdri --without-modules --enable-openmp --disable-opencl \
    --without-x --without-perl --disable-docs --with-magick-plus-plus \
    --with-jpeg --with-png --with-tiff --with-zlib --with-freetype \
    --without-bzlib --without-djvu --without-dps --without-fftw --without-flif --without-fontconfig \
    --without-fpx --without-gslib --without-gvc --without-heic --without-jbig --without-jxl \
    --without-lcms --without-lqr --without-lzma --without-openexr --without-openjp2 --without-pango \
    --without-raqm --without-raw --without-rsvg --without-webp --without-wmf --without-xml \
    --without-zstd --without-autotrace
  grep -q '^#define MAGICKCORE_PNG_DELEGATE 1' magick/magick-baseconfig.h \
    && grep -q '^#define MAGICKCORE_JPEG_DELEGATE 1' magick/magick-baseconfig.h \
    && grep -q '^#define MAGICKCORE_TIFF_DELEGATE 1' magick/magick-baseconfig.h \
    && grep -q '^#define MAGICKCORE_FREETYPE_DELEGATE 1' magick/magick-baseconfig.h \
    && grep -q '^#define MAGICKCORE_ZLIB_DELEGATE 1' magick/magick-baseconfig.h \
    || { echo "ImageMagick's configure did not take every delegate" >&2; return 1; }
  # OpenMP is on where the library is compiled with it, and its runtime must reach the program's link.
  grep -q '^Cflags:.* -fopenmp' magick/MagickCore.pc && grep -q '^Libs.private:.* -lgomp' magick/MagickCore.pc \
    || { echo "ImageMagick's configure did not take OpenMP" >&2; return 1; }
  make -j"$jobs" install bin_PROGRAMS=
  # The library itself calls the socket library (its distributed pixel cache, its Windows layer).
  sed -i '/^Libs.private:/s/$/ -lws2_32/' "$prefix"/lib/pkgconfig/{MagickCore,MagickWand,Magick++,ImageMagick,Wand}*.pc
}
