#pragma once
// Routes HTTP requests by method and path to the services' handlers, and real-time extension commands likewise.
//
// Contract:
//  - A path is matched exactly; a path registered as "/prefix/*" matches every path below "/prefix/", and the
//    handler finds the rest in Request::tail. An exact route wins over a prefix; a longer prefix over a shorter.
//  - Post routes take a JSON object as body: anything else (nothing, malformed text, an array) is answered 400
//    without calling the handler. Get routes ignore a body.
//  - An unknown path is answered 404; a known path with another method 405.
//  - Registering the same method and path twice, or the same command twice, throws at start-up.
#include "backend/Answer.h"
#include "backend/Request.h"
#include "base/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct Account;

class Router {
public:
    using Handler = std::function<Answer(const Request&)>;
    /// An extension request of a logged-in real-time client: its parameters in, the answer's "response" out
    /// (nothing: no answer is sent).
    using ExtensionHandler = std::function<std::optional<Json>(Account&, const Json& params)>;

    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);
    void Extension(const std::string& command, ExtensionHandler handler);

    Answer Dispatch(Request& request) const;
    const ExtensionHandler* FindExtension(const std::string& command) const;

    /// "METHOD /path" of every route, sorted.
    std::vector<std::string> Routes() const;

private:
    struct Route {
        Handler handler;
        bool takesBody = false;
    };
    using MethodTable = std::map<std::string, Route>; // method -> route

    void Add(const std::string& method, const std::string& path, Route route);
    const MethodTable* Find(const std::string& path, std::string& tail) const;

    std::map<std::string, MethodTable> mExact;
    std::map<std::string, MethodTable, std::greater<>> mPrefixes; // longest first among shared beginnings
    std::map<std::string, ExtensionHandler> mExtensions;
};

} // namespace hv
