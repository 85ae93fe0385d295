#pragma once
// Read access to the authored values of one template node or component: typed getters with
// defaults. A value of the wrong kind is reported with the file and the field path and the
// default is used, so a broken template never crashes the game.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace simdjson::dom {
class element;
}

namespace platform {

class AuthoredFields {
public:
    AuthoredFields();  // empty: every getter returns its default
    AuthoredFields(const simdjson::dom::element& object, std::string file, std::string path);
    ~AuthoredFields();
    AuthoredFields(const AuthoredFields&);
    AuthoredFields& operator=(const AuthoredFields&);

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    bool GetBool(std::string_view key, bool def) const;
    std::string GetString(std::string_view key, const std::string& def) const;
    Vector2 GetVector2(std::string_view key, Vector2 def) const;
    Vector3 GetVector3(std::string_view key, Vector3 def) const;
    Color GetColor(std::string_view key, Color def) const;
    std::vector<float> GetFloats(std::string_view key) const;
    std::vector<std::string> GetStrings(std::string_view key) const;
    AuthoredFields GetObject(std::string_view key) const;
    std::vector<AuthoredFields> GetObjects(std::string_view key) const;

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // Logs "<file>: <path>.<key>: <what>" as an error.
    void ReportError(std::string_view key, std::string_view what) const;

    struct Impl;

private:
    Impl* impl_ = nullptr;
    std::string file_;
    std::string path_;
};

}  // namespace platform
