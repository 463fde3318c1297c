#pragma once
// Names of object tags the client looks objects up by: the error labels under the sign-in form's fields.
namespace hv {

struct Tag {
    static constexpr const char* FIELD_ERR_USER_NAME = "FieldErrUserName";
    static constexpr const char* FIELD_ERR_EMAIL = "FieldErrUserEmail";
    static constexpr const char* FIELD_ERR_USER_PWD = "FieldErrUserPwd";
};

} // namespace hv
