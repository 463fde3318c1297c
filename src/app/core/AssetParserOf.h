#pragma once
// A handler whose data is one typed item, and the typed way to open or fill its template. SetAsset stays the entry
// point (list views, pop-up tables and the gallery fill any handler through it); this class answers it, so that
// the handler only says what it does with its data:
//
//   class TipHandler final : public AssetParserOf<std::shared_ptr<TipInfo>> {
//       void Show(const std::shared_ptr<TipInfo>& tip) override { SetText(_Text, tip->text); }
//   };
//   OpenPopup<TipHandler>("ui/Tip", parent, tip, Value(Ref<Component>(this)));
//
// The data is found in the list by exact type, or for a shared record (a shared_ptr of a Record) as that class or
// one derived from it; a list without it shows the template as it is and Show is not called. The opener is kept
// for calling back.
#include "app/core/AssetParser.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include <memory>
#include <optional>
#include <string_view>

namespace hv {

template <class D> class AssetParserOf : public AssetParser {
public:
    using Data = D;

    void SetAsset(Value target, const Args& data) final {
        mOpener = std::move(target);
        if (auto item = Find(data)) Show(*item);
    }

protected:
    /// Fills the handler's objects from its data; called again when it is filled again.
    virtual void Show(const D& data) = 0;
    const Value& Opener() const { return mOpener; }

private:
    template <class T> struct SharedRecord : std::false_type {};
    template <class T> struct SharedRecord<std::shared_ptr<T>> : std::is_base_of<Record, T> {};

    static std::optional<D> Find(const Args& data) {
        if constexpr (SharedRecord<D>::value) {
            if (auto record = data.FirstAs<typename D::element_type>()) return record;
            return std::nullopt;
        } else {
            return data.First<D>();
        }
    }
    Value mOpener;
};

/// Fills the handler H on `popup` with its data; an empty reference when the object or the handler is missing.
template <class H> Ref<H> FillPopup(Ref<Object> popup, const typename H::Data& data, Value opener = {}) {
    Ref<H> handler = popup ? popup->Get<H>() : Ref<H>();
    if (handler) handler->SetAsset(std::move(opener), Args{Value(data)});
    return handler;
}

/// A new instance of `templateName` under `parent`, its handler H filled with its data.
template <class H>
Ref<H> OpenPopup(std::string_view templateName, Ref<Object> parent, const typename H::Data& data, Value opener = {}) {
    return FillPopup<H>(Engine::Get().GetAssets().Instantiate(templateName, parent), data, std::move(opener));
}

} // namespace hv
