// Replacing a file on disk without ever leaving it half written: the new
// content goes to a temporary file beside the target, which then takes
// the target's place. Used by the settings and data files and by the
// picture export. Needs no display.
#ifndef QUILLGRID_REPLACEFILE_H
#define QUILLGRID_REPLACEFILE_H

#include <cstddef>

#include <fx.h>

namespace ReplaceFile {

// Replaces the file at path by the size bytes at data. They go to a new
// file in the same directory first, which then takes the file's place, so
// a failed write leaves the previous file as it was and no new file
// behind. A new file gets 0666 reduced by the file-creation mask, an
// existing one keeps its permissions, a symbolic link keeps pointing at
// the file it names, and a file that may not be written is left alone.
// False when nothing was replaced, with errno saying why. The temporary
// files of the same target that saves killed mid-write left behind are
// removed first (removeStaleTemporaryFiles).
bool replaceFile(const FX::FXString& path, const void* data, std::size_t size);
// The same with the characters of text.
bool replaceFile(const FX::FXString& path, const FX::FXString& text);

// Removes the temporary files of replaceFile that saves of the file at
// path (the file a symbolic link there names) left behind when they were
// killed before they finished: those of its name pattern, regular files of
// this user, that no running save holds. A save holds its file locked
// while it writes; an empty file younger than a minute is kept as well
// (its save may not have locked it yet), and where files cannot be
// locked, any file younger than a minute. Nothing else is touched.
void removeStaleTemporaryFiles(const FX::FXString& path);

// The name pattern of replaceFile's temporary files: "." + the target's
// name + "." + six letters or digits, in the target's directory.
bool isTemporaryFileOf(const FX::FXString& entryName, const FX::FXString& targetName);

}  // namespace ReplaceFile

#endif
