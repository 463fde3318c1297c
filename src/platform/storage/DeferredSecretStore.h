#pragma once
// A secret store that is opened when it is first needed rather than at start-up: picking the keyring loads its
// library and the ten below it and asks the session bus, none of which the first frame needs. OpenAhead() opens it
// on a thread of its own meanwhile; the first call that needs it waits for that, or opens it then.
#include "engine/platform/Storage.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace hv {

class DeferredSecretStore final : public ISecretStore {
public:
    /// Opens the store, on whichever thread; `note` may say something of the choice made.
    using Opener = std::function<std::unique_ptr<ISecretStore>(std::string& note)>;
    /// Told of the store opened and the opener's note, on the thread of the first call that needs the store.
    using Report = std::function<void(const ISecretStore& store, const std::string& note)>;

    DeferredSecretStore(Opener open, Report report) : mOpen(std::move(open)), mReport(std::move(report)) {}
    ~DeferredSecretStore() override;
    DeferredSecretStore(const DeferredSecretStore&) = delete;
    DeferredSecretStore& operator=(const DeferredSecretStore&) = delete;

    /// Starts opening the store on a thread, once. Called from the thread that uses the store.
    void OpenAhead();

    std::optional<std::string> Get(std::string_view name) override { return Store().Get(name); }
    bool Set(std::string_view name, std::string_view secret) override { return Store().Set(name, secret); }
    bool Delete(std::string_view name) override { return Store().Delete(name); }
    /// A store never opened has nothing to write.
    bool Flush(std::string& reason) override;
    /// The opened store's place, or that it is not open yet.
    std::string_view Where() const override;

private:
    /// Waits for the thread opening the store, if there is one, and reports what it opened.
    void Joined();
    ISecretStore& Store();

    Opener mOpen;
    Report mReport;
    std::unique_ptr<ISecretStore> mStore;
    std::string mNote;
    std::jthread mOpening; // writes mStore and mNote; joined before either is read
};

} // namespace hv
