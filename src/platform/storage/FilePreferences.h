#pragma once
// Preferences kept in one file of the data folder (see IPreferences for the contract). Opening reads the file; a file
// that does not decode is renamed to "<file>.damaged" and the preferences start empty, with the reason in
// OpenProblem() for the log.
#include "engine/platform/Storage.h"
#include "platform/storage/KeyValueFile.h"

namespace hv {

class FilePreferences final : public IPreferences {
public:
    explicit FilePreferences(std::filesystem::path file);

    std::string GetText(std::string_view key, std::string_view fallback = "") const override;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetText(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    bool Save() override;

    /// Empty when the file was read (or did not exist yet); else what was wrong with it.
    const std::string& OpenProblem() const { return mOpenProblem; }
    const std::string& SaveProblem() const { return mSaveProblem; }

private:
    void Load();
    const KeyValueFile::Entry* Find(std::string_view key, char kind) const;
    void Put(std::string_view key, char kind, std::string value);

    std::filesystem::path mFile;
    KeyValueFile::Entries mEntries;
    bool mDirty = false;
    std::string mOpenProblem, mSaveProblem;
};

} // namespace hv
