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
// - A file found missing drops its entry; there is no other eviction. The index is replaced whole and atomically.
//   Neither the index nor the pictures wait for the disk (WriteFileReplacing): every hit records its time in the
//   index, and a flush of it on a busy disk held the screen that asked for tens to hundreds of milliseconds. A machine
//   that stops before the disk has them loses no more than a cache: a damaged index starts the cache afresh.
// - Two pictures stored in the same millisecond get distinct files. A failed write leaves the index as it was.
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

    static ImageCaacheData& Instance();
    /// Forgets the in-memory index; the next Instance() reads the file again.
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
    bool SaveData();
    int64_t GetImageId() const;

    /// Deletes the cache folder with everything in it; the in-memory index is left as it is.
    static void CleanAllData();
    static std::filesystem::path FilePath();
    static std::filesystem::path FileURI();

    std::vector<ImageCacheItem> ImageCacheDataCollection;

private:
    void Load();
    ImageCacheItem* Find(const std::string& url);
    std::optional<std::filesystem::path> FileOf(const ImageCacheItem& item) const;
    void Drop(const ImageCacheItem& item);

    static std::unique_ptr<ImageCaacheData>& Slot();
};

} // namespace hv
