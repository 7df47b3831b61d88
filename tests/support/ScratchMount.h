// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system of a test's own, mounted on a folder inside its scratch
// folder (Linux): an image through a loop device by the kernel's own driver
// as root, or by a user-space (FUSE) program otherwise or where the kernel
// lacks the driver; an overlay as root. None outlives its test for long: as
// root the test process first takes a mount namespace of its own, whose
// mounts the kernel drops when the process ends, however it ends; a FUSE
// program is ended with the test that started it, and unmounts as it goes;
// and every mount is detached lazily on the way out.

#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// The full path of the program Name, looked for along PATH and in the
// system's own folders (where tools that make file systems live, which a
// user's PATH may lack); Name itself when it is nowhere.
std::string ProgramPath(const std::string& Name);

class TScratchMount {
 public:
  // The image at Image on Folder: as root through a loop device, by the
  // kernel's driver Type or, where the kernel has none, by the FUSE program
  // Fuse[0] run on the device; otherwise by that program on the image. The
  // program is run with Fuse[1...] (which keep it in the foreground), the
  // image or device, and Folder.
  TScratchMount(const std::string& Image, const std::string& Folder, const char* Type,
                const std::vector<std::string>& Fuse);
  // An overlay of Lower under Upper (Work its work folder) on Folder.
  TScratchMount(const std::string& Lower, const std::string& Upper, const std::string& Work,
                const std::string& Folder);
  ~TScratchMount();
  TScratchMount(const TScratchMount&) = delete;
  TScratchMount& operator=(const TScratchMount&) = delete;

  // False when it could not be mounted; Why says why.
  bool Mounted() const { return IsMounted; }
  const std::string& Why() const { return Reason; }
  // What mounted it: "the kernel", or the FUSE program's name.
  const std::string& By() const { return Driver; }

 private:
  bool MountByFuse(const std::vector<std::string>& Fuse, const std::string& Image);

  std::string Folder;
  bool IsMounted = false;
  std::string Reason;
  std::string Driver = "the kernel";
  pid_t Program = -1;  // the FUSE program
};

}  // namespace testsupport
