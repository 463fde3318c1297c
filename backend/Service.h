#pragma once
// A service of the back end: a group of routes in one file. A new service is that file and one line in
// backend/CMakeLists.txt; it registers itself:
//
//     class BonusService final : public Service {
//     public:
//         explicit BonusService(ServiceContext& context) : mContext(context) {}
//         void Register(Router& router) override { router.Post("/bonus/daily", [this](const Request& r) { ... }); }
//     private:
//         ServiceContext& mContext;
//     };
//     static const ServiceRegistration<BonusService> kRegistration("bonus");
//
// Services are created once, in the order of their names, after the server has bound its ports; they live as long
// as the server. Handlers run on the server's one thread.
#include "base/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Router;
class ServiceContext;
struct Account;

class Service {
public:
    virtual ~Service() = default;
    virtual void Register(Router& router) = 0;
    /// Adds this service's part of the lobby data that the real-time login hands out (the "ld" object).
    virtual void AddLobbyData(Json& ld, const Account& account) {}
    /// The server is stopping: cancel timers, so that its thread can return.
    virtual void Shutdown() {}
};

class ServiceRegistry {
public:
    using Factory = std::function<std::unique_ptr<Service>(ServiceContext&)>;
    struct Entry {
        std::string name;
        Factory factory;
    };

    static void Add(std::string name, Factory factory);
    /// Every registered service, sorted by name.
    static std::vector<Entry> All();
};

template <class T> struct ServiceRegistration {
    explicit ServiceRegistration(const char* name) {
        ServiceRegistry::Add(name, [](ServiceContext& context) { return std::make_unique<T>(context); });
    }
};

} // namespace hv
