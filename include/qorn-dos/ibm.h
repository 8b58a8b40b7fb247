/* The media descriptor bytes that disktype reports: what kind of disk each one names. */
#ifndef QORN_DOS_IBM_H
#define QORN_DOS_IBM_H

#define MEDIA_35_144M 0xF0   /* 3.5-inch 1.44 MB, and other media */
#define MEDIA_F1 0xF1        /* reserved */
#define MEDIA_F2 0xF2        /* reserved */
#define MEDIA_F3 0xF3        /* reserved */
#define MEDIA_F4 0xF4        /* reserved */
#define MEDIA_F5 0xF5        /* reserved */
#define MEDIA_F6 0xF6        /* reserved */
#define MEDIA_F7 0xF7        /* reserved */
#define MEDIA_FIXED 0xF8     /* fixed disk (hard disk) */
#define MEDIA_35_720K 0xF9   /* 3.5-inch 720 KB, or 5.25-inch 1.2 MB */
#define MEDIA_320K_SS80 0xFA /* 320 KB, single-sided, 80 tracks */
#define MEDIA_640K 0xFB      /* 640 KB, double-sided, 80 tracks */
#define MEDIA_525_180K 0xFC  /* 5.25-inch 180 KB, single-sided, 9 sectors */
#define MEDIA_525_360K 0xFD  /* 5.25-inch 360 KB, double-sided, 9 sectors */
#define MEDIA_525_160K 0xFE  /* 5.25-inch 160 KB, single-sided, 8 sectors */
#define MEDIA_525_320K 0xFF  /* 5.25-inch 320 KB, double-sided, 8 sectors */

/* What disktype returns for a drive that does not answer; never a media byte. */
#define MEDIA_INVALID 1

#endif
