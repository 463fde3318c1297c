/*
 * Turns the optional fields of an authentication request into the text of its JSON body. ToJSON
 * goes through the fields in a fixed order: SetIf writes the plain texts, Transaction builds the
 * purchase records, and nested objects are put together in place. "clientIdentity" is the one key
 * written without a condition.
 */
#include "account/authrequest/AuthRequest.h"
#include "account/records/UserAccessInfo.h"
#include "app/config/ApplicationProperty.h"
#include "base/EnumNames.h"
#include "base/Json.h"

namespace hv::Zent::Auth::Request {

namespace {

// Only an unset optional is left out; one that holds an empty text is still written as "".
void SetIf(Json& body, std::string_view key, const std::optional<std::string>& value) {
    if (value) body.SetText(key, *value);
}

/// A transaction with the lower-case keys of request bodies; an empty object when nothing is set.
Json Transaction(const TransactionInfo& txn) {
    Json out = Json::MakeObject();
    SetIf(out, "txnrefid", txn.TxnRefId);
    SetIf(out, "txnproductid", txn.TxnProductId);
    SetIf(out, "txnid", txn.TxnId);
    SetIf(out, "txnreceipt", txn.TxnReceipt);
    SetIf(out, "txndata", txn.TxnData);
    // This field is a plain string, so empty stands for not set.
    if (!txn.IsRetry.empty()) out.SetText("isretry", txn.IsRetry);
    return out;
}

} // namespace

AuthRequest::AuthRequest(bool withAppIdentity) {
    // Taken once, at construction. Without the flag the field stays unset, and "appIden" is left
    // out unless the caller fills it in.
    if (withAppIdentity) appIdentity = ApplicationProperty::AppIdentity();
}

std::string AuthRequest::ToJSON() const {
    Json body = Json::MakeObject();
    SetIf(body, "username", username);
    SetIf(body, "useremail", useremail);
    SetIf(body, "ZentToken", ZentToken);
    // A list that is set but empty is still written, as [], unlike the reconcile list below.
    if (credential) {
        Json list = Json::MakeArray();
        for (const Credential& item : *credential) {
            Json entry = Json::MakeObject();
            entry.SetText("type", item.type).SetText("value", item.value);
            // Present only for a password change; an empty new password is left out of the entry.
            if (!item.newpwd.empty()) entry.SetText("newpwd", item.newpwd);
            list.Push(entry);
        }
        body.Set("credential", list);
    }
    SetIf(body, "provider", provider);
    SetIf(body, "skin", skin);
    body.SetText("clientIdentity", HTTPRequestData::Dynamic(HTTPParamKey::ClientIdentity).Value);
    if (gps) {
        Json place = Json::MakeObject();
        place.SetText("latitude", gps->latitude).SetText("longitude", gps->longitude);
        body.Set("gps", place);
    }
    SetIf(body, "udid", udid);
    if (txnInfo) {
        Json txn = Transaction(*txnInfo);
        // A transaction with no field set gives an empty object, and then the key is dropped
        // altogether.
        if (txn.HasMembers()) body.Set("txn", txn);
    }
    if (txnReconcile) {
        Json list = Json::MakeArray();
        for (const auto& txn : *txnReconcile) {
            // Unset entries and entries without any field are both skipped: from an unset one, one
            // with only a TxnId and one with nothing set, the list gets a single object. If none
            // remains, the key is not written.
            if (!txn) continue;
            Json entry = Transaction(*txn);
            if (entry.HasMembers()) list.Push(entry);
        }
        if (list.HasMembers()) body.Set("txnReconcile", list);
    }
    if (userPlayMode && userPlayMode->Mode != UserPlayMode::NONE) {
        Json mode = Json::MakeObject();
        mode.SetText("mode", ToString(userPlayMode->Mode));
        if (!userPlayMode->Message.empty()) mode.SetText("message", userPlayMode->Message);
        body.Set("userPlayMode", mode);
    }
    // An unset optional equals neither text, so it is skipped, as is any other spelling such as
    // "True".
    if (isLocationEnabled == "true" || isLocationEnabled == "false")
        body.SetText("isLocationEnabled", *isLocationEnabled);
    SetIf(body, "zip", zipCode);
    SetIf(body, "appIden", appIdentity);
    SetIf(body, "pnToken", pnToken);
    SetIf(body, "cid", cid);
    SetIf(body, "dob", dob);
    SetIf(body, "appversion", AppVersion);
    // Has to stay after the first "useremail" write, so that a guest's address is the one the body
    // ends up with.
    SetIf(body, "useremail", guestemail);
    return body.Dump();
}

} // namespace hv::Zent::Auth::Request
