// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmptyHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameFiles.h"

// Runs a test's body in a second copy of the test program whose home folders are new and empty,
// and lists what it leaves there. Both processes come through the same function: the mark in the
// environment makes the copy run Body, while the first process prepares, starts, waits and
// collects. Code around the call in the test therefore runs in both.
extern char** environ;

namespace testsupport {
namespace {

constexpr const char* ChildMark = "EDITORS_TEST_IN_EMPTY_HOME";

const char* const Folders[][2] = {
    {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
    {"XDG_DATA_HOME", "data"},  {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
};

}  // namespace

std::vector<std::string> WhatIsLeftInAnEmptyHome(const std::string& Argument,
                                                 const std::function<void(const std::string&)>& Body) {
  namespace fs = std::filesystem;
  if (const char* Given = std::getenv(ChildMark)) {
    Body(Given);
    return {};
  }

  TTempDir Root;
  std::vector<std::string> Environment;
  for (char** Variable = environ; *Variable; ++Variable) {
    const std::string Entry = *Variable;
    const std::string Name = Entry.substr(0, Entry.find('='));
    // Inherited values are dropped so that no name appears twice in the new environment.
    bool Replaced = Name == ChildMark;
    for (const auto& Folder : Folders) Replaced = Replaced || Name == Folder[0];
    if (!Replaced) Environment.push_back(Entry);
  }
  for (const auto& [Variable, Name] : Folders) {
    const std::string Path = Root.File(Name);
    fs::create_directory(Path);
    // The XDG runtime folder must be open to its owner only.
    fs::permissions(Path, fs::perms::owner_all);
    Environment.push_back(std::string(Variable) + "=" + Path);
  }
  Environment.push_back(std::string(ChildMark) + "=" + Argument);

  const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
  // Limits the copy to the test that is running now.
  const std::string Filter = std::string("--gtest_filter=") + Test->test_suite_name() + "." + Test->name();
  const std::string Program = fs::read_symlink("/proc/self/exe");
  std::vector<char*> Arguments = {const_cast<char*>(Program.c_str()), const_cast<char*>(Filter.c_str()), nullptr};
  std::vector<char*> Variables;
  // These pointers lead into Environment's strings, so nothing may be added to it from here on.
  for (std::string& Entry : Environment) Variables.push_back(Entry.data());
  Variables.push_back(nullptr);

  pid_t Child = 0;
  if (::posix_spawn(&Child, Program.c_str(), nullptr, nullptr, Arguments.data(), Variables.data()) != 0) {
    ADD_FAILURE() << "cannot start " << Program;
    return {};
  }
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  // The exit code means something only after a normal exit; a crash fails here as well.
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "the copy in the empty home failed";

  std::vector<std::string> Left;
  // Must finish before Root goes. Folders are listed as well as files.
  for (const auto& Folder : Folders)
    for (const auto& Entry : fs::recursive_directory_iterator(Root.File(Folder[1])))
      Left.push_back(Entry.path().string());
  return Left;
}

}  // namespace testsupport
