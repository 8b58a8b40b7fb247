/* The C library's file calls by their own names taking DOS paths, for a port that asks for it
 * by defining QORN_DOS_FILE_CALLS before this header is included (by the port, or by the
 * porting headers): fopen, open, creat, remove, unlink, rename, mkdir (DOS's, with one
 * argument), rmdir, chdir, access and stat then name the forms of <qorn/pc/dos_files.h>.
 * Without the macro this header declares those forms and renames nothing.
 *
 * The names are function-like macros, so `struct stat` and a pointer to fopen are left alone.
 * They rename every call of those names after this header, member functions included (a
 * stream's open, std::remove the algorithm, and the C++ library's own headers' declarations
 * of such names): in C++ include this header after every standard header, or better, call the
 * qorn::pc::dos_* functions. The C headers that declare the calls are included first, so that
 * their declarations are not renamed.
 */
#ifndef QORN_PC_DOS_FILE_NAMES_H
#define QORN_PC_DOS_FILE_NAMES_H

#include <fcntl.h>
#include <qorn/pc/dos_files.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef QORN_DOS_FILE_CALLS
#define fopen(path, mode) qorn_dos_fopen(path, mode)
#define open(...) qorn_dos_open(__VA_ARGS__)
#define creat(path, mode) qorn_dos_creat(path, mode)
#define remove(path) qorn_dos_remove(path)
#define unlink(path) qorn_dos_unlink(path)
#define rename(from, to) qorn_dos_rename(from, to)
#define mkdir(path) qorn_dos_mkdir(path)
#define rmdir(path) qorn_dos_rmdir(path)
#define chdir(path) qorn_dos_chdir(path)
#define access(path, amode) qorn_dos_access(path, amode)
#define stat(path, st) qorn_dos_stat(path, st)
#endif

#endif /* QORN_PC_DOS_FILE_NAMES_H */
