#pragma once
// The disk cache of downloaded pictures: one file a picture, holding the bytes as the server sent them, and an XML
// index beside them that maps each address to its file.
//
//   <ImageCaacheData><ImageCacheDataCollection>
//     <ImageCacheItem><ServerURL>..</ServerURL><LocalURI>/1700000000000.Zent</LocalURI><ImageID>0</ImageID>
//       <CreatedTS>..</CreatedTS><LastAccessedTS>..</LastAccessedTS></ImageCacheItem>
//   </ImageCacheDataCollection></ImageCaacheData>
//
// Contract:
// - Lives in the data folder's "CacheData" folder; loaded on first use and kept for the process. An index that cannot
//   be read is logged, the folder is deleted and the cache starts empty. Without a data folder nothing is stored.
// - Local addresses ("file://...") are never stored, and a local address is only ever handed out for a file that an
//   index entry names inside the cache folder: an entry whose file name would leave the folder is dropped.
// - A file found missing drops its entry; there is no other eviction. The index is replaced whole, through a temporary
//   file and a rename, so that it is never seen half written. It is written on a thread of its own (FileWriter), as
//   the screen that asked for a picture is being built: an entry added or dropped hands the whole index over, and a
//   newer index waiting takes the place of an older one. A hit only records its time: that goes to disk with the next
//   change, or when the cache is unloaded or the process ends normally, not once a hit.
// - Neither the index nor the pictures wait for the disk (WriteFileReplacing): a machine that stops before the disk
//   has them loses no more than a cache, and a damaged index starts the cache afresh.
// - Two pictures stored in the same millisecond get distinct files. A picture that cannot be written is not stored;
//   an index that could not be written is logged, and the next change writes it whole again.
#include "engine/platform/Storage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct ImageCacheItem {
    std::optional<std::string> ServerURL;
    std::optional<std::string> LocalURI; // the separator, the file's name and the extension
    int32_t ImageID = 0;
    int64_t CreatedTS = 0;
    int64_t LastAccessedTS = 0;
};

class ImageCaacheData {
public:
    static constexpr const char* FileName = "ImgChacheData";
    static constexpr const char* URI = "CacheData";
    static constexpr const char* Extension = "Zent";
    static constexpr const char* LOCAL_FILE_URL_SCHEME = "file://";

    ImageCaacheData() = default;
    /// Writes the index when a hit's time is not on disk yet, and waits for the writer.
    ~ImageCaacheData();
    ImageCaacheData(const ImageCaacheData&) = delete;
    ImageCaacheData& operator=(const ImageCaacheData&) = delete;

    static ImageCaacheData& Instance();
    /// Forgets the in-memory index, once what it has to write is on disk; the next Instance() reads the file again.
    static void Unload();

    /// A stored picture's local address ("file://" and its path); false when the address is not stored or its file
    /// has gone (the entry is then dropped).
    bool GetLocalPath(const std::string& serverUrl, std::string& localUrl);
    /// Stores the bytes of a picture under its address. False when it is a local address, already stored, or the
    /// bytes could not be written.
    bool AddImageToCache(const std::string& url, std::string_view bytes);
    /// A local address or an address the index holds.
    bool ImageAvaialble(const std::string& url) const;
    /// The file behind a local address that this cache handed out; nothing for any other address.
    std::optional<std::filesystem::path> ResolvedFile(std::string_view localUrl) const;
    bool WriteToFile(std::string_view bytes, std::string& localurl);
    /// Hands the whole index to the writer; false when there is no data folder. A write that failed before is
    /// logged here.
    bool SaveData();
    /// Waits until what was handed to the writer is on disk.
    void WaitForDisk();
    int64_t GetImageId() const;

    /// Deletes the cache folder with everything in it, once the writer is done with it; the in-memory index is left
    /// as it is.
    static void CleanAllData();
    static std::filesystem::path FilePath();
    static std::filesystem::path FileURI();

    std::vector<ImageCacheItem> ImageCacheDataCollection;

private:
    void Load();
    ImageCacheItem* Find(const std::string& url);
    std::optional<std::filesystem::path> FileOf(const ImageCacheItem& item) const;
    void Drop(const ImageCacheItem& item);
    std::string Encode() const;

    static std::unique_ptr<ImageCaacheData>& Slot();

    std::filesystem::path mIndex; // where this index was read from and goes back to
    bool mHitsUnsaved = false;    // a hit's time is newer than the index on disk
    FileWriter mWriter;
};

} // namespace hv
