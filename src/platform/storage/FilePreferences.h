#pragma once
// Preferences kept in one file of the data folder (see IPreferences for the contract). Opening reads the file; a file
// that does not decode is renamed to "<file>.damaged" and the preferences start empty, with the reason in
// OpenProblem() for the log. SaveSoon() encodes the whole file on the caller's thread and hands it to a FileWriter: a
// newer file waiting replaces an older one that has not started, so the disk sees the saves in their order, and each
// is flushed as WriteFileAtomic does. Save() and the destructor wait for the writer first.
#include "engine/platform/Storage.h"
#include "platform/storage/KeyValueFile.h"

namespace hv {

class FilePreferences final : public IPreferences {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    std::string GetText(std::string_view key, std::string_view fallback = "") const override;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetText(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    bool Save() override;
    bool SaveSoon() override;
    /// Waits until the saves handed to the writer are on disk, saving nothing itself; true when none of them failed
    /// since the last call (else the values are marked unsaved again and SaveProblem() says why).
    bool Flush();

    /// Empty when the file was read (or did not exist yet); else what was wrong with it.
    const std::string& OpenProblem() const { return mOpenProblem; }
    const std::string& SaveProblem() const { return mSaveProblem; }

private:
    void Load();
    const KeyValueFile::Entry* Find(std::string_view key, char kind) const;
    void Put(std::string_view key, char kind, std::string value);
    /// Whether a save of the writer failed since the last call, without waiting.
    bool WriterFailed();

    std::filesystem::path mFile;
    KeyValueFile::Entries mEntries;
    bool mDirty = false;
    std::string mOpenProblem, mSaveProblem;
    FileWriter mWriter;
};

} // namespace hv
