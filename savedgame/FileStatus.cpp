// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileStatus.h"

namespace savedgame {
namespace {

std::string Words(TFileFailure Failure) {
  switch (Failure) {
    case TFileFailure::None: return "Done";
    case TFileFailure::CannotOpen: return "Cannot open the file";
    case TFileFailure::NotRegularFile: return "Not a regular file";
    case TFileFailure::DevicePath: return "Not a path to a saved game";
    case TFileFailure::Replaced: return "The file was replaced since it was opened";
    case TFileFailure::Changed: return "The file changed since it was opened";
    case TFileFailure::RaceChanged: return "The race was changed since it was opened";
    case TFileFailure::BeingSaved: return "Another program is saving this file";
    case TFileFailure::TooShort: return "Too short for a saved game";
    case TFileFailure::ReadError: return "Read error";
    case TFileFailure::WriteError: return "Write error";
    case TFileFailure::FlushError: return "Could not write to disk";
    case TFileFailure::CloseError: return "Could not close the file";
  }
  return "Unknown file error";
}

// The words of a status line, which must fit the editors' narrowest one:
// where Words is too long, fewer that still say what happened.
std::string LineWords(TFileFailure Failure) {
  if (Failure == TFileFailure::Replaced) return "The file was replaced";
  if (Failure == TFileFailure::Changed) return "The file was changed";
  if (Failure == TFileFailure::RaceChanged) return "The race was changed";
  return Words(Failure);
}

// What of the race differs, e.g. "the name and the picks differ".
std::string ChangedPartsWords(unsigned Parts) {
  std::string Named[3];
  std::size_t Count = 0;
  if (Parts & RaceNamePart) Named[Count++] = "the name";
  if (Parts & RacePicksPart) Named[Count++] = "the picks";
  if (Parts & RaceMarkersPart) Named[Count++] = "the markers";
  if (Count == 0) return {};
  std::string Text = Named[0];
  for (std::size_t I = 1; I < Count; ++I) Text += (I + 1 == Count ? " and " : ", ") + Named[I];
  return Text + (Parts == RaceNamePart ? " differs" : " differ");
}

std::string WithSystemWords(TFileFailure Failure, const std::string& OsWords) {
  std::string Reason = Words(Failure);
  if (!OsWords.empty()) {
    Reason += ": ";
    Reason += OsWords;
  }
  return Reason;
}

constexpr const char* PartlyChanged = "; the file may be partly changed";

// What the user can do about a failed save, where it is one thing.
std::string Advice(TFileFailure Failure) {
  switch (Failure) {
    case TFileFailure::Replaced:
    case TFileFailure::Changed:
    case TFileFailure::RaceChanged: return "\nOpen it again to edit it as it is now.";
    case TFileFailure::BeingSaved: return "\nSave again once it has finished.";
    default: return {};
  }
}

}  // namespace

std::string ShortReason(const TFileStatus& Status) {
  // That the file may be damaged matters most; what failed is in the full reason.
  if (Status.PartlyChanged()) return "The file may be partly changed";
  return LineWords(Status.Failure);
}

std::string FullReason(const TFileStatus& Status) {
  std::string Reason = WithSystemWords(Status.Failure, Status.OsWords);
  if (Status.Failure == TFileFailure::RaceChanged && Status.ChangedParts != 0)
    Reason += ": " + ChangedPartsWords(Status.ChangedParts);
  if (Status.PartlyChanged()) {
    Reason += "; putting the old bytes back failed too (";
    Reason += WithSystemWords(Status.UndoFailure, Status.UndoOsWords);
    Reason += ")";
    Reason += PartlyChanged;
  }
  return Reason;
}

TFailureText FailureText(const std::string& Prefix, const TFileStatus& Status, const std::string& Path) {
  return {Prefix + ShortReason(Status), Prefix + FullReason(Status) + Advice(Status.Failure) + "\n" + Path};
}

}  // namespace savedgame
