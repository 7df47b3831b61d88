#include "RaceFile.h"

#include "FieldMap.h"
#include "FileSteps.h"
#include "RaceRecordCodec.h"
#include "SavedGameFile.h"

namespace savedgame {
namespace {

TFileStatus WriteByteAt(TSavedGameFile& File, const TField& Field, std::uint8_t Value) {
  File.Seek(Field.Offset);
  const std::uint8_t Byte[1] = {Value};
  return File.Write(Byte);
}

TFileStatus ReadRace(const std::string& FileName, TRaceNameBytes& Name, TRaceRecordBytes& Record,
                     TFileIdentity& Identity) {
  TSavedGameFile File;
  RETURN_IF_FAILED(File.OpenForReading(FileName));
  Identity = File.Identity();
  RETURN_IF_FAILED(File.RequireLength(RaceFileMinimumLength));
  File.Seek(RaceNameField.Offset);
  RETURN_IF_FAILED(File.Read(Name));
  File.Seek(RaceRecord.Offset);
  RETURN_IF_FAILED(File.Read(Record));
  return File.Close();
}

}  // namespace

TLoadedRace LoadRace(const std::string& FileName) {
  TRaceNameBytes Name{};
  TRaceRecordBytes Record{};
  TLoadedRace Loaded;
  Loaded.Status = ReadRace(FileName, Name, Record, Loaded.Identity);
  if (Loaded.Status.Ok()) {
    Loaded.RaceName = DecodeRaceName(Name);
    Loaded.Settings = DecodeRaceRecord(Record);
  } else {
    Loaded.Identity = {};
  }
  return Loaded;
}

TFileStatus SaveRace(const std::string& FileName, const TFileIdentity& Loaded, const TRaceSettings& Settings,
                     std::int16_t Balance) {
  const TRaceRecordBytes Record = EncodeRaceRecord(Settings);
  const bool Negative = Balance < 0;
  TSavedGameFile File;
  RETURN_IF_FAILED(File.OpenForWriting(FileName, Loaded));
  RETURN_IF_FAILED(File.RequireLength(RaceFileMinimumLength));
  if (Negative)
    RETURN_IF_FAILED(WriteByteAt(File, NegativeBalanceMarkerA, NegativeBalanceMarkerAValue));
  File.Seek(RaceRecord.Offset);
  RETURN_IF_FAILED(File.Write(Record));
  if (Negative)
    RETURN_IF_FAILED(WriteByteAt(File, NegativeBalanceMarkerB, NegativeBalanceMarkerBValue));
  RETURN_IF_FAILED(File.Flush());
  return File.Close();
}

}  // namespace savedgame
