#!/usr/bin/python3
"""A file system over a folder that fails every read of a file named application.xml past its first bytes, as
a network drive or a failing disk gives a read cut short: a read that starts before that many bytes gets up to
them, one that starts at or after them gets an I/O error. Everything else (other reads, writes, new files,
renames, deletes) passes through to the folder, so that a descriptor written back through it arrives whole.

Usage: short_read_fs.py BACKING_DIR MOUNT_DIR READABLE_BYTES   (runs until the file system is unmounted)
"""
import errno
import os
import sys

import fusepy

FAULTED_NAME = "application.xml"


class ShortReads(fusepy.Operations):
    def __init__(self, backing, readable):
        self.backing = backing
        self.readable = readable

    def _path(self, path):
        return os.path.join(self.backing, path.lstrip("/"))

    def _call(self, function, *args):
        try:
            return function(*args)
        except OSError as error:
            raise fusepy.FuseOSError(error.errno or errno.EIO) from error

    def getattr(self, path, fh=None):
        st = self._call(os.lstat, self._path(path))
        return {key: getattr(st, key) for key in (
            "st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime", "st_ctime")}

    def readdir(self, path, fh):
        return [".", ".."] + self._call(os.listdir, self._path(path))

    def access(self, path, amode):
        if not os.access(self._path(path), amode):
            raise fusepy.FuseOSError(errno.EACCES)

    def statfs(self, path):
        st = self._call(os.statvfs, self._path(path))
        return {key: getattr(st, key) for key in (
            "f_bsize", "f_frsize", "f_blocks", "f_bfree", "f_bavail", "f_files", "f_ffree", "f_favail",
            "f_flag", "f_namemax")}

    def open(self, path, flags):
        return self._call(os.open, self._path(path), flags)

    def create(self, path, mode, fi=None):
        return self._call(os.open, self._path(path), os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        if os.path.basename(path) == FAULTED_NAME:
            if offset >= self.readable:
                raise fusepy.FuseOSError(errno.EIO)
            size = min(size, self.readable - offset)
        return self._call(os.pread, fh, size, offset)

    def write(self, path, data, offset, fh):
        return self._call(os.pwrite, fh, data, offset)

    def truncate(self, path, length, fh=None):
        if fh is None:
            self._call(os.truncate, self._path(path), length)
        else:
            self._call(os.ftruncate, fh, length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        self._call(os.fsync, fh)

    def release(self, path, fh):
        self._call(os.close, fh)

    def rename(self, old, new):
        self._call(os.rename, self._path(old), self._path(new))

    def unlink(self, path):
        self._call(os.unlink, self._path(path))

    def mkdir(self, path, mode):
        self._call(os.mkdir, self._path(path), mode)

    def rmdir(self, path):
        self._call(os.rmdir, self._path(path))

    def chmod(self, path, mode):
        self._call(os.chmod, self._path(path), mode)

    def chown(self, path, uid, gid):
        self._call(os.chown, self._path(path), uid, gid)

    def utimens(self, path, times=None):
        self._call(os.utime, self._path(path), times)

    # Wine keeps a file's DOS attributes (hidden, system) in an extended attribute.
    def getxattr(self, path, name, position=0):
        return self._call(os.getxattr, self._path(path), name)

    def listxattr(self, path):
        return self._call(os.listxattr, self._path(path))

    def setxattr(self, path, name, value, options, position=0):
        self._call(os.setxattr, self._path(path), name, value, options)

    def removexattr(self, path, name):
        self._call(os.removexattr, self._path(path), name)


def main():
    backing, mount_dir, readable = sys.argv[1], sys.argv[2], int(sys.argv[3])
    # direct_io: every read of the program reaches the file system with its own offset and size, rather
    # than pages read ahead by the kernel, so the program meets the error where the file system gives it.
    fusepy.FUSE(ShortReads(backing, readable), mount_dir, foreground=True, nothreads=True, direct_io=True)


if __name__ == "__main__":
    main()
