#pragma once
// What the JSON node's reading and writing of text share with the rest of it: the node itself and the few ways
// of making and filling one. Only the JSON sources include this.
#include "base/Json.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hv {

struct Json::Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    bool isInteger = false; // a number that is held exactly in `integer`
    int64_t integer = 0;
    double number = 0;
    std::string text; // a string's value, or a number's printed form
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> members;
    std::map<std::string, size_t, std::less<>> index; // key -> position in members
    std::vector<std::shared_ptr<Node>> elements;
};

namespace jsonnode {

using NodePtr = std::shared_ptr<Json::Node>;

NodePtr MakeNode(Json::Kind kind);
/// An exact whole number, with its printed form.
void SetIntegerNode(Json::Node& node, int64_t value);
/// Any other number, with the text it was read from or printed as.
void SetNumberNode(Json::Node& node, double value, std::string text);
/// Adds a member, or replaces the value in place when the key is there already.
void PutMember(Json::Node& object, std::string_view key, NodePtr value);

} // namespace jsonnode
} // namespace hv
