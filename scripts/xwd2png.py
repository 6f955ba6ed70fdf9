# Turns an xwd screen dump into a PNG (no imaging library needed): xwd2png.py IN.xwd OUT.png
import sys, struct, zlib
data=open(sys.argv[1],'rb').read()
hdr=struct.unpack('>25I',data[:100])
header_size, version, fmt, depth, width, height = hdr[0],hdr[1],hdr[2],hdr[3],hdr[4],hdr[5]
bits_per_pixel=hdr[11]; bytes_per_line=hdr[12]; ncolors=hdr[19]
off=header_size+ncolors*12
byte_order=hdr[7]
step=bits_per_pixel//8  # 4, or 3 on screens Xvfb packs at 24 bits a pixel
rows=[]
for y in range(height):
    line=data[off+y*bytes_per_line: off+y*bytes_per_line+width*step]
    row=bytearray(b'\x00')
    for x in range(width):
        px=line[step*x:step*x+step]
        b,g,r=(px[0],px[1],px[2]) if byte_order==0 else (px[-1],px[-2],px[-3])
        row+=bytes((r,g,b))
    rows.append(bytes(row))
raw=b''.join(rows)
def chunk(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)
png=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',width,height,8,2,0,0,0))+chunk(b'IDAT',zlib.compress(raw,6))+chunk(b'IEND',b'')
open(sys.argv[2],'wb').write(png)
