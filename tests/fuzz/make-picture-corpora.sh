#!/usr/bin/env bash
# Writes the seed corpora of the picture fuzz targets (small pictures of every layout, made by
# ImageMagick from one pattern) and, into their regression corpora, the crafted inputs that once
# made a reader fail or allocate what the file did not hold. Inputs the fuzzers found are added to
# the regression corpora by hand, and left alone here.
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
corpus=$fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 24 x 16 pattern: gradients, a checker and a transparent corner.
pattern=$work/pattern.png
convert -size 24x16 gradient:red-blue \( -size 24x16 pattern:checkerboard \) -compose multiply \
    -composite \( -size 24x16 xc:white -fill black -draw 'rectangle 0,0 5,4' \) -alpha off \
    -compose copy_opacity -composite "$pattern"
flat=(-background white -flatten)
# Without the time of making, so that the files come out the same at every run.
stamp=(-define png:exclude-chunk=date,time)

make_as() { # folder name format options...
    local folder=$corpus/$1 name=$2 format=$3
    shift 3
    mkdir -p "$folder"
    convert "$pattern" "$@" "${stamp[@]}" "$format:$folder/$name"
}

make_as png_picture seed-rgba.png PNG32
make_as png_picture seed-interlaced.png PNG32 -interlace PNG
make_as png_picture seed-palette-transparent.png PNG8
make_as png_picture seed-grey.png PNG "${flat[@]}" -colorspace Gray
make_as png_picture seed-one-bit.png PNG "${flat[@]}" -type Bilevel
make_as png_picture seed-deep.png PNG64

make_as gif_picture seed-transparent.gif GIF
make_as gif_picture seed-interlaced.gif GIF -interlace GIF
convert -delay 20 -size 12x8 xc:red xc:blue -loop 0 "${stamp[@]}" "GIF:$corpus/gif_picture/seed-animated.gif"

make_as bmp_picture seed-rgb24.bmp BMP3 "${flat[@]}"
make_as bmp_picture seed-palette8.bmp BMP3 "${flat[@]}" -type Palette
make_as bmp_picture seed-palette4.bmp BMP3 "${flat[@]}" -colors 16
make_as bmp_picture seed-bilevel.bmp BMP3 "${flat[@]}" -type Bilevel
make_as bmp_picture seed-rle8.bmp BMP3 "${flat[@]}" -type Palette -compress RLE
make_as bmp_picture seed-rle4.bmp BMP3 "${flat[@]}" -colors 16 -compress RLE
make_as bmp_picture seed-rgb565.bmp BMP "${flat[@]}" -define bmp:subtype=RGB565
make_as bmp_picture seed-argb32.bmp BMP
make_as bmp_picture seed-os2.bmp BMP2 "${flat[@]}"

make_as other_picture seed-baseline.jpg JPEG "${flat[@]}"
make_as other_picture seed-progressive.jpg JPEG "${flat[@]}" -interlace JPEG
make_as other_picture seed-cmyk.jpg JPEG "${flat[@]}" -colorspace CMYK
make_as other_picture seed-tiff.tif TIFF
make_as other_picture seed-webp.webp WEBP
make_as other_picture seed-icon.ico ICO

# The scaled decode's target is the first two bytes: 16 x 12, then 5 x 3.
mkdir -p "$corpus/scaled_jpeg"
for jpeg in baseline progressive cmyk; do
    { printf '\x10\x0c'; cat "$corpus/other_picture/seed-$jpeg.jpg"; } \
        >"$corpus/scaled_jpeg/seed-$jpeg"
    { printf '\x05\x03'; cat "$corpus/other_picture/seed-$jpeg.jpg"; } \
        >"$corpus/scaled_jpeg/seed-$jpeg-small"
done

# The thumbnail target's picture is /quilterama-fuzz/fotos/mi foto.png, which does not exist: its
# modification time reads as 0.
mkdir -p "$corpus/thumbnail_cache"
uri='file:///quilterama-fuzz/fotos/mi%20foto.png'
convert -size 256x192 xc:orange -set Thumb::URI "${uri//%/%%}" -set Thumb::MTime 0 \
    "${stamp[@]}" "PNG:$corpus/thumbnail_cache/seed-fresh.png"
convert -size 256x192 xc:orange -set Thumb::URI "${uri//%/%%}" -set Thumb::MTime 60 \
    "${stamp[@]}" "PNG:$corpus/thumbnail_cache/seed-stale.png"
convert -size 400x300 gradient:orange-navy -interlace PNG -set Thumb::URI "${uri//%/%%}" \
    -set Thumb::MTime 0 "${stamp[@]}" "PNG:$corpus/thumbnail_cache/seed-x-large-interlaced.png"

# The PNG writer's input is a picture's size, its pixels and its texts, byte by byte.
mkdir -p "$corpus/png_writing"
printf '\x02\x02\x00\x10\x20\x30\x40\x50\x60\x70\x80\x90\xa0\xb0\xc0\x02\x00\x0aThumb::URI\x01\x06caf\xc3\xa9!\x00\x0cThumb::MTime\x00\x0a1767182400' \
    >"$corpus/png_writing/seed-opaque-with-texts"
printf '\x03\x01\x01\x00\x00\x00\x00\xff\xff\xff\x80\x10\x20\x30\xff\x01\x00\x0bThumb::URI \x00\x01x' \
    >"$corpus/png_writing/seed-alpha-with-a-bad-key"

python3 - "$fuzz" <<'EOF'
# The crafted inputs: headers that claim more than the file holds or than any bound allows.
import os, struct, sys, zlib

fuzz = sys.argv[1]

def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

def png_header(width, height, interlaced=0):
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, interlaced))

def write(folder, name, data):
    os.makedirs(f'{fuzz}/regressions/{folder}', exist_ok=True)
    with open(f'{fuzz}/regressions/{folder}/{name}', 'wb') as out:
        out.write(data)

text_bomb = png_header(1, 1) + struct.pack('>I', 0x60000000) + b'tEXtComment\0' + b'x' * 40
write('png_picture', 'text-chunk-claims-1.5GB.png', text_bomb)
write('png_picture', 'claims-60000x60000.png', png_header(60000, 60000))
write('png_picture', 'claims-15000x15000-in-a-few-bytes.png', png_header(15000, 15000) + chunk(b'IEND', b''))
write('png_picture', 'two-million-wide.png', png_header(2000000, 1))
bad_crc = bytearray(png_header(1, 1) + chunk(b'IEND', b''))
bad_crc[29] ^= 1
write('png_picture', 'header-of-a-wrong-checksum.png', bytes(bad_crc))

def gif_frame(width, height, interlaced):
    screen = b'GIF89a' + struct.pack('<HH', width, height) + b'\x80\0\0' + b'\0' * 6
    return screen + b',' + struct.pack('<HHHH', 0, 0, width, height) + (b'\x40' if interlaced else b'\0') + b'\x02'

write('gif_picture', 'canvas-65535x65535.gif', gif_frame(65535, 65535, False))
write('gif_picture', 'claims-15000x15000-in-a-few-bytes.gif', gif_frame(15000, 15000, False))
write('gif_picture', 'interlaced-frame-beyond-what-may-be-held.gif', gif_frame(8000, 6000, True) + b'\0' * 20000)

def bmp(width, height, bits, compression=0, tail=b''):
    palette = 4 << bits if bits <= 8 else 0
    offset = 54 + palette
    header = b'BM' + struct.pack('<IHHI', offset + len(tail), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, compression, 0, 0, 0, 0, 0)
    return header + info + b'\0' * palette + tail

write('bmp_picture', 'claims-40000x40000.bmp', bmp(40000, 40000, 24))
write('bmp_picture', 'rows-the-file-does-not-hold.bmp', bmp(800, 600, 24, 0, b'\0' * 1000))
write('bmp_picture', 'run-length-claims-15000x15000.bmp', bmp(15000, 15000, 8, 1, b'\0' * 10))

with open(f'{fuzz}/corpus/other_picture/seed-baseline.jpg', 'rb') as seed:
    jpeg = bytearray(seed.read())
frame = jpeg.find(b'\xff\xc0')
jpeg[frame + 5:frame + 9] = struct.pack('>HH', 65000, 65000)
write('other_picture', 'jpeg-claims-65000x65000.jpg', bytes(jpeg))

# Decoded, it would hold all its coefficients: 86 MiB from 700 bytes.
with open(f'{fuzz}/corpus/other_picture/seed-progressive.jpg', 'rb') as seed:
    jpeg = bytearray(seed.read())
frame = jpeg.find(b'\xff\xc2')
jpeg[frame + 5:frame + 9] = struct.pack('>HH', 5000, 6000)
write('other_picture', 'progressive-claims-6000x5000.jpg', bytes(jpeg))

# Of one pixel, so that the rows' size lets it by, which the text chunk's length alone then stops.
write('thumbnail_cache', 'text-chunk-claims-1.5GB.png', text_bomb)
write('thumbnail_cache', 'claims-20000x20000.png', png_header(20000, 20000) + chunk(b'IEND', b''))
EOF
