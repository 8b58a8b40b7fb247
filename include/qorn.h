// QORN for Unix: the whole public library API.
#pragma once

#include <qorn/console.h>
#include <qorn/date.h>
#include <qorn/dateconv.h>
#include <qorn/disk.h>
#include <qorn/filespec.h>
#include <qorn/finance.h>
#include <qorn/ibm.h>
#include <qorn/input.h>
#include <qorn/keys.h>
#include <qorn/menu.h>
#include <qorn/mouse.h>
#include <qorn/numeric.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/dos.h>
#include <qorn/pc/exec.h>
#include <qorn/pc/stdout.h>
#include <qorn/timeconv.h>
#include <qorn/video.h>
