#pragma once
// A material: a shader name plus named float and vector parameters. Our renderer has no
// shaders; drawing code looks at the shader name and the parameters it knows, and an image
// asks the material's picture provider, when it carries one, for the picture to draw.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/pictures/PictureProvider.h"

namespace platform {

using Vector4 = std::array<float, 4>;

class Shader {
public:
    // Property names map to stable ids, shared by every material.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);
};

class Material : public Object {
public:
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}
    std::string shaderName;
    std::string name;

    void SetFloat(int id, float v) { floats_[id] = v; ++version_; }
    void SetVector(int id, Vector4 v) { vectors_[id] = v; ++version_; }
    float GetFloat(int id, float def = 0) const;
    Vector4 GetVector(int id, Vector4 def = {0, 0, 0, 0}) const;
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    bool HasVector(int id) const { return vectors_.count(id) != 0; }
    // Grows with every parameter change, so drawing code can cache what it derived.
    unsigned version() const { return version_; }

    // The material owns its provider; null: images draw their own sprite.
    PictureProvider* pictureProvider() const { return provider_.get(); }
    void SetPictureProvider(std::unique_ptr<PictureProvider> provider) { provider_ = std::move(provider); }

private:
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    unsigned version_ = 0;
    std::unique_ptr<PictureProvider> provider_;
};

}  // namespace platform
