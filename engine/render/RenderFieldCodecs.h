/*
 * Turns render enums and shared meshes into JSON and back through FieldCodec specializations. The
 * enum codecs inherit one template that works from the enum's EnumInfo table, while the mesh codec
 * hands its three lists to the vector codecs and puts the pieces together. A failed read reports
 * through the FieldContext and returns false. While a mesh member is read, the context's path is
 * extended by its key, so nested errors name the member.
 */
#pragma once
// How the render module's enums and meshes read from and write to data:
// enums by name (a number is accepted too), a mesh as
// {"vertices": [[x, y, z]...], "uvs": [[u, v]...], "triangles": [i...]}.

#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/util/EnumNames.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

template <NamedEnum E>
struct NamedEnumCodec {
    static Json write(E v, FieldContext&) { return enumName(v); }
    // A name and a number both end up in n, which is then looked up in the name table, so a number
    // without a named value is refused just like an unknown word. On failure v keeps its value.
    static bool read(const Json& j, E& v, FieldContext& ctx) {
        std::optional<long long> n;
        if (j.is_string()) {
            if (auto parsed = parseEnum<E>(j.get<std::string>())) n = static_cast<long long>(*parsed);
        } else if (j.is_number_integer()) {
            n = j.get<long long>();
        }
        if (n) {
            for (const auto& entry : EnumInfo<E>::names)
                if (static_cast<long long>(entry.first) == *n) {
                    v = entry.first;
                    return true;
                }
        }
        std::string names;
        for (const auto& entry : EnumInfo<E>::names) names += (names.empty() ? "" : ", ") + std::string(entry.second);
        ctx.error("expected one of " + names + ", got " + j.dump());
        return false;
    }
};

template <> struct FieldCodec<CameraClearFlags> : NamedEnumCodec<CameraClearFlags> {};
template <> struct FieldCodec<MaskInteraction> : NamedEnumCodec<MaskInteraction> {};
template <> struct FieldCodec<SpriteMaskShape> : NamedEnumCodec<SpriteMaskShape> {};
template <> struct FieldCodec<ScreenOrientation> : NamedEnumCodec<ScreenOrientation> {};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static Json write(const std::shared_ptr<Mesh>& m, FieldContext& ctx) {
        // A missing mesh becomes JSON null, which read() turns back into an empty pointer.
        if (!m) return nullptr;
        return Json{{"vertices", FieldCodec<std::vector<Vec3>>::write(m->vertices, ctx)},
                    {"uvs", FieldCodec<std::vector<Vec2>>::write(m->uvs, ctx)},
                    {"triangles", FieldCodec<std::vector<int>>::write(m->triangles, ctx)}};
    }
    static bool read(const Json& j, std::shared_ptr<Mesh>& m, FieldContext& ctx) {
        if (j.is_null()) {
            m = nullptr;
            return true;
        }
        if (!j.is_object()) {
            ctx.error("expected a mesh {\"vertices\", \"uvs\", \"triangles\"}");
            return false;
        }
        // Built apart from m, so a mesh that fails its problem() check leaves the caller's mesh in
        // place. A bad or unknown member alone makes the result false, yet m is still replaced by
        // what could be read.
        auto made = std::make_shared<Mesh>();
        bool ok = true;
        const std::string base = ctx.path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.path = base + "." + it.key();
            // The read stands before "&& ok", so a member that follows a failed one is still read
            // and its errors come out in the same pass.
            if (it.key() == "vertices") ok = FieldCodec<std::vector<Vec3>>::read(it.value(), made->vertices, ctx) && ok;
            else if (it.key() == "uvs") ok = FieldCodec<std::vector<Vec2>>::read(it.value(), made->uvs, ctx) && ok;
            else if (it.key() == "triangles") ok = FieldCodec<std::vector<int>>::read(it.value(), made->triangles, ctx) && ok;
            else {
                ctx.error("unknown mesh member");
                ok = false;
            }
        }
        // Restored before the check of the whole mesh, whose error then names the mesh and not its
        // last member.
        ctx.path = base;
        if (std::string problem = made->problem(); !problem.empty()) {
            ctx.error(problem);
            return false;
        }
        m = std::move(made);
        return ok;
    }
};

} // namespace engine
