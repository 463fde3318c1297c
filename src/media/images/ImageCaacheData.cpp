#include "media/images/ImageCaacheData.h"

#include "engine/Log.h"
#include "engine/platform/Storage.h"
#include "media/MediaPlatform.h"

#include <chrono>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

namespace hv {
namespace fs = std::filesystem;
namespace {

constexpr const char* kChannel = "images";

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsLocal(std::string_view url) {
    return url.find(ImageCaacheData::LOCAL_FILE_URL_SCHEME) != std::string_view::npos;
}

void AddText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

std::optional<std::string> ReadText(pugi::xml_node item, const char* name) {
    auto node = item.child(name);
    if (!node) return std::nullopt;
    return std::string(node.text().get());
}

} // namespace

std::unique_ptr<ImageCaacheData>& ImageCaacheData::Slot() {
    static std::unique_ptr<ImageCaacheData> instance;
    return instance;
}

ImageCaacheData& ImageCaacheData::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<ImageCaacheData>();
        slot->Load();
    }
    return *slot;
}

void ImageCaacheData::Unload() { Slot().reset(); }

ImageCaacheData::~ImageCaacheData() {
    // The hits' times go with the index; the writer's own destruction then waits for it. Nothing is logged this late.
    if (mHitsUnsaved && !mIndex.empty()) mWriter.Write(mIndex, Encode(), FileAccess::Shared, false);
}

fs::path ImageCaacheData::FileURI() {
    auto& data = MediaPlatform::DataFolder();
    return data.empty() ? fs::path() : data / URI;
}

fs::path ImageCaacheData::FilePath() {
    auto folder = FileURI();
    return folder.empty() ? folder : folder / (std::string(FileName) + "." + Extension);
}

void ImageCaacheData::Load() {
    auto path = FilePath();
    mIndex = path;
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return;
    pugi::xml_document doc;
    auto result = doc.load_file(path.c_str());
    auto root = doc.child("ImageCaacheData");
    if (!result || !root) {
        LogWarning(kChannel, "Cleared Image Cache Data Due to Exception : {}",
                   result ? std::string("no ImageCaacheData element") : std::string(result.description()));
        CleanAllData();
        return;
    }
    for (auto node : root.child("ImageCacheDataCollection").children("ImageCacheItem")) {
        ImageCacheItem item;
        item.ServerURL = ReadText(node, "ServerURL");
        item.LocalURI = ReadText(node, "LocalURI");
        item.ImageID = node.child("ImageID").text().as_int();
        item.CreatedTS = node.child("CreatedTS").text().as_llong();
        item.LastAccessedTS = node.child("LastAccessedTS").text().as_llong();
        ImageCacheDataCollection.push_back(std::move(item));
    }
}

bool ImageCaacheData::ImageAvaialble(const std::string& url) const {
    if (IsLocal(url)) return true;
    for (auto& item : ImageCacheDataCollection)
        if (item.ServerURL == url) return true;
    return false;
}

ImageCacheItem* ImageCaacheData::Find(const std::string& url) {
    for (auto& item : ImageCacheDataCollection)
        if (item.ServerURL == url) return &item;
    return nullptr;
}

std::optional<fs::path> ImageCaacheData::FileOf(const ImageCacheItem& item) const {
    if (!item.LocalURI || FileURI().empty()) return std::nullopt;
    std::string_view name = *item.LocalURI;
    while (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    return Paths::Inside(FileURI(), name);
}

void ImageCaacheData::Drop(const ImageCacheItem& item) {
    std::erase_if(ImageCacheDataCollection, [&](const ImageCacheItem& i) { return &i == &item; });
    SaveData();
}

bool ImageCaacheData::GetLocalPath(const std::string& serverUrl, std::string& localUrl) {
    localUrl.clear();
    if (!ImageAvaialble(serverUrl)) return false;
    auto* item = Find(serverUrl);
    if (!item) return false;
    auto file = FileOf(*item);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) {
        Drop(*item);
        return false;
    }
    localUrl = LOCAL_FILE_URL_SCHEME + file->string();
    item->LastAccessedTS = NowMs();
    mHitsUnsaved = true; // nothing reads it back but the index: it goes to disk with the next change
    return true;
}

std::optional<fs::path> ImageCaacheData::ResolvedFile(std::string_view localUrl) const {
    std::string_view scheme = LOCAL_FILE_URL_SCHEME;
    if (!localUrl.starts_with(scheme)) return std::nullopt;
    std::string_view path = localUrl.substr(scheme.size());
    for (auto& item : ImageCacheDataCollection)
        if (auto file = FileOf(item); file && file->string() == path) return file;
    return std::nullopt;
}

bool ImageCaacheData::AddImageToCache(const std::string& url, std::string_view bytes) {
    if (ImageAvaialble(url)) return false;
    std::string local;
    if (!WriteToFile(bytes, local)) return false;
    ImageCacheItem item;
    item.ServerURL = url;
    item.LocalURI = local;
    item.CreatedTS = NowMs();
    ImageCacheDataCollection.push_back(std::move(item));
    if (SaveData()) return true;
    ImageCacheDataCollection.pop_back();
    std::error_code ec;
    fs::remove(FileURI() / std::string_view(local).substr(1), ec);
    return false;
}

bool ImageCaacheData::WriteToFile(std::string_view bytes, std::string& localurl) {
    auto folder = FileURI();
    if (bytes.empty() || folder.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Named by the clock; a name already taken (two pictures in one millisecond) moves on to the next number.
    int64_t stamp = NowMs();
    std::string name;
    do {
        name = std::to_string(stamp++) + "." + Extension;
    } while (fs::exists(folder / name, ec));
    std::string error;
    if (!WriteFileReplacing(folder / name, bytes, FileAccess::Shared, error)) {
        LogWarning(kChannel, "picture not stored: {}", error);
        return false;
    }
    localurl = "/" + name;
    return true;
}

std::string ImageCaacheData::Encode() const {
    pugi::xml_document doc;
    auto list = doc.append_child("ImageCaacheData").append_child("ImageCacheDataCollection");
    for (auto& item : ImageCacheDataCollection) {
        auto node = list.append_child("ImageCacheItem");
        if (item.ServerURL) AddText(node, "ServerURL", *item.ServerURL);
        if (item.LocalURI) AddText(node, "LocalURI", *item.LocalURI);
        AddText(node, "ImageID", std::to_string(item.ImageID));
        AddText(node, "CreatedTS", std::to_string(item.CreatedTS));
        AddText(node, "LastAccessedTS", std::to_string(item.LastAccessedTS));
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

bool ImageCaacheData::SaveData() {
    for (auto& problem : mWriter.TakeProblems())
        LogWarning(kChannel, "picture index not saved: {}", problem.reason);
    if (mIndex.empty()) return false;
    std::error_code ec;
    fs::create_directories(mIndex.parent_path(), ec);
    mWriter.Write(mIndex, Encode(), FileAccess::Shared, false);
    mHitsUnsaved = false;
    return true;
}

void ImageCaacheData::WaitForDisk() { mWriter.Flush(); }

int64_t ImageCaacheData::GetImageId() const { return NowMs(); }

void ImageCaacheData::CleanAllData() {
    auto folder = FileURI();
    if (folder.empty()) return;
    if (auto& cache = Slot()) cache->WaitForDisk(); // no index may land in the folder as it goes
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) LogWarning(kChannel, "Exception While Removing all files: {}", ec.message());
}

} // namespace hv
