#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameView.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCache.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyPalette.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tw {

RenderQuality RenderQuality::ForDriver(const std::string& rendererName) {
    RenderQuality q;
    if (rendererName.find("llvmpipe") != std::string::npos ||
        rendererName.find("softpipe") != std::string::npos) {
        q.shadowMapSize = 1024;
        q.shadowTaps = 1;
        // Four samples a pixel nearly double a software frame; the edge pass costs a tenth.
        q.samples = 1;
    }
    return q;
}

namespace {

// A program with its uniform locations looked up once each.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint operator[](const std::string& name) {
        auto it = locations.find(name);
        if (it != locations.end()) {
            return it->second;
        }
        const GLint l = glGetUniformLocation(id, name.c_str());
        locations[name] = l;
        return l;
    }
};

void SetVec3(GLint l, Vec3 v) {
    glUniform3f(l, v.x, v.y, v.z);
}
void SetColor3(GLint l, Color c) {
    glUniform3f(l, c.r, c.g, c.b);
}

struct FlatVertex {
    float position[3];
    float color[4];
    float uv[2];
};

struct Found {
    std::vector<std::pair<const MeshRenderer*, const MeshFilter*>> meshes;
    std::vector<const LineRenderer*> lines;
    std::vector<const TextMesh*> texts;
    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;
};

void Gather(const SceneObject& o, Found& found) {
    if (!o.activeSelf()) {
        return;
    }
    const MeshRenderer* renderer = nullptr;
    const MeshFilter* filter = nullptr;
    for (const auto& c : o.components()) {
        const Component* p = c.get();
        if (p->destroyPending() || !p->enabled()) {
            if (auto* f = dynamic_cast<const MeshFilter*>(p); f != nullptr && !p->destroyPending()) {
                filter = f; // a holder needs no enabled flag
            }
            continue;
        }
        if (auto* r = dynamic_cast<const MeshRenderer*>(p)) {
            renderer = r;
        } else if (auto* f = dynamic_cast<const MeshFilter*>(p)) {
            filter = f;
        } else if (auto* l = dynamic_cast<const LineRenderer*>(p)) {
            found.lines.push_back(l);
        } else if (auto* t = dynamic_cast<const TextMesh*>(p)) {
            found.texts.push_back(t);
        } else if (auto* cam = dynamic_cast<const Camera*>(p)) {
            found.cameras.push_back(cam);
        } else if (auto* light = dynamic_cast<const Light*>(p)) {
            found.lights.push_back(light);
        }
    }
    if (renderer != nullptr && filter != nullptr) {
        found.meshes.emplace_back(renderer, filter);
    }
    for (const SceneObject* child : o.children()) {
        Gather(*child, found);
    }
}

Mat4 CurrentPose(const SceneObject& o) {
    return o.LocalToWorld();
}

} // namespace

struct Renderer::Impl {
    RenderQuality quality;
    RenderStats stats;
    std::string driver;
    PoseProvider pose = CurrentPose;
    render::SceneCache cache;
    render::GpuTextures textures;
    render::InterfaceDrawer interface;
    Program lit, shadow, sky, flat, edges;
    // The picture the scene is drawn into: multisampled renderbuffers, or a colour texture for
    // the edge pass.
    struct Target {
        int width = 0, height = 0, samples = 0;
        GLuint framebuffer = 0, color = 0, depth = 0;
        bool colorIsTexture = false;
    } target;
    // The still casters' map, kept while the shadow box and the still casters stay the same, and
    // the map that is sampled: a copy of it with the moving casters added.
    GLuint stillShadowFramebuffer = 0;
    GLuint stillShadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    GLuint shadowTexture = 0;
    int shadowSize = 0;
    glm::mat4 stillShadowMatrix{0.0f};
    GLuint emptyVertexArray = 0;
    GLuint flatVertexArray = 0;
    GLuint flatBuffer = 0;
    std::shared_ptr<Material> defaultMaterial = std::make_shared<Material>("Default", Color::Hex(0xd8d4cc));
    std::int64_t frame = 0;
    render::FrameView view;
    Found found;

    Impl() : interface(textures) {
        const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        driver = name != nullptr ? name : "";
        quality = RenderQuality::ForDriver(driver);
        lit.id = gl::BuildProgram("lit", shaders::LitVertex, shaders::LitFragment);
        shadow.id = gl::BuildProgram("shadow", shaders::ShadowVertex, shaders::ShadowFragment);
        sky.id = gl::BuildProgram("sky", shaders::SkyVertex, shaders::SkyFragment);
        flat.id = gl::BuildProgram("flat", shaders::FlatVertex, shaders::FlatFragment);
        edges.id = gl::BuildProgram("edges", shaders::EdgeVertex, shaders::EdgeFragment);
        glGenVertexArrays(1, &emptyVertexArray);
        glGenVertexArrays(1, &flatVertexArray);
        glGenBuffers(1, &flatBuffer);
        glBindVertexArray(flatVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(28));
        glBindVertexArray(0);
    }

    ~Impl() {
        for (Program* p : {&lit, &shadow, &sky, &flat, &edges}) {
            glDeleteProgram(p->id);
        }
        ReleaseTarget();
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &stillShadowFramebuffer);
        glDeleteTextures(1, &stillShadowTexture);
        glDeleteVertexArrays(1, &emptyVertexArray);
        glDeleteVertexArrays(1, &flatVertexArray);
        glDeleteBuffers(1, &flatBuffer);
    }

    static void MakeShadowMap(GLuint& texture, GLuint& framebuffer, int size) {
        if (texture == 0) {
            glGenTextures(1, &texture);
            glGenFramebuffers(1, &framebuffer);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }

    void EnsureShadowMaps() {
        if (shadowSize == quality.shadowMapSize && shadowTexture != 0) {
            return;
        }
        shadowSize = quality.shadowMapSize;
        MakeShadowMap(shadowTexture, shadowFramebuffer, shadowSize);
        MakeShadowMap(stillShadowTexture, stillShadowFramebuffer, shadowSize);
        stillShadowMatrix = glm::mat4(0.0f);
    }

    void ReleaseTarget() {
        glDeleteFramebuffers(1, &target.framebuffer);
        if (target.colorIsTexture) {
            glDeleteTextures(1, &target.color);
        } else {
            glDeleteRenderbuffers(1, &target.color);
        }
        glDeleteRenderbuffers(1, &target.depth);
        target = Target{};
    }

    void EnsureTarget(int width, int height) {
        const int samples = std::max(1, quality.samples);
        if (target.framebuffer != 0 && target.width == width && target.height == height &&
            target.samples == samples) {
            return;
        }
        ReleaseTarget();
        target.width = width;
        target.height = height;
        target.samples = samples;
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
            glGenRenderbuffers(1, &target.color);
            glBindRenderbuffer(GL_RENDERBUFFER, target.color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            target.colorIsTexture = true;
            glGenTextures(1, &target.color);
            glBindTexture(GL_TEXTURE_2D, target.color);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }

    // Copies the scene's picture into the caller's framebuffer with smoothed edges.
    void Present(GLuint destination, int width, int height) {
        if (target.samples > 1) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, destination);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(edges.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glUniform1i(edges["uPicture"], 0);
        glUniform2f(edges["uPixel"], 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    // ---- the frame ----

    void Draw(World& world, int width, int height) {
        Screen::SetSize(width, height);
        ++frame;
        stats = RenderStats{};
        GLint destination = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);
        // A multisampled framebuffer of the caller's smooths the edges itself: draw straight into
        // it (a multisampled picture cannot be copied into one of another sample count).
        GLint callerSamples = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &callerSamples);
        const bool direct = callerSamples > 0;

        found = Found{};
        for (const SceneObject* root : world.rootObjects()) {
            Gather(*root, found);
        }
        for (const auto& [renderer, filter] : found.meshes) {
            const auto& material = renderer->sharedMaterial() ? renderer->sharedMaterial() : defaultMaterial;
            cache.Touch(*renderer, filter->mesh(), material, pose(renderer->object()), frame);
        }
        cache.Finish(frame);
        stats.objects = static_cast<int>(found.meshes.size());
        stats.uploads = cache.uploadsLastFrame();

        SetUpView(width, height);
        Cull();
        if (view.shadows) {
            DrawShadows();
        }
        if (direct) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
        } else {
            EnsureTarget(width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        }
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The sky goes after the opaque surfaces, so that the depth test skips the covered pixels.
        DrawOpaque();
        DrawSky();
        DrawFlat();
        DrawTransparent();
        if (!direct) {
            Present(static_cast<GLuint>(destination), width, height);
        }
        interface.Draw(world, width, height);
        stats.drawCalls += interface.drawCalls();
        textures.Collect();
        glBindVertexArray(0);
    }

    void SetUpView(int width, int height) {
        const Camera* camera = nullptr;
        for (const Camera* c : found.cameras) {
            if (camera == nullptr || c->depth() < camera->depth()) {
                camera = c;
            }
        }
        const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        Camera fallback;
        Vec3 eye{0.0f, 1.0f, -5.0f};
        Quat rotation;
        if (camera != nullptr) {
            eye = camera->object().position();
            rotation = camera->object().rotation();
        } else {
            camera = &fallback;
        }
        view.eye = eye;
        view.nearPlane = std::max(camera->nearClipPlane(), 1e-4f);
        view.farPlane = std::max(camera->farClipPlane(), view.nearPlane * 2.0f);
        // The field of view spans the window's shorter side, so a portrait window sees as much
        // across as a landscape one sees up and down.
        float fov = std::clamp(camera->fieldOfView(), 1.0f, 170.0f);
        if (aspect < 1.0f) {
            fov = glm::degrees(2.0f * std::atan(std::tan(glm::radians(fov) * 0.5f) / aspect));
        }
        const glm::mat4 projection =
            glm::perspective(glm::radians(fov), aspect, view.nearPlane, view.farPlane);
        view.viewProjection = projection * render::ViewFromPose(eye, rotation);
        view.frustum = render::Frustum::FromViewProjection(view.viewProjection);
        hazeHalfDistance = camera->hazeHalfDistance();

        const Light* light = found.lights.empty() ? nullptr : found.lights.front();
        if (light != nullptr) {
            view.sunDirection = Vec3::Normalize(light->object().forward());
            sunColor = light->color() * light->intensity();
            skyIntensity = light->skyIntensity();
        } else {
            view.sunDirection = Vec3::Normalize(Vec3{0.35f, -0.85f, 0.4f});
            sunColor = Light().color();
            skyIntensity = Light().skyIntensity();
        }
        view.shadows = light == nullptr || light->shadows();
        if (view.shadows) {
            const render::ShadowFit fit = render::FitShadow(eye, rotation, fov, aspect, view.nearPlane,
                                                            std::min(camera->shadowDistance(), view.farPlane),
                                                            view.sunDirection, quality.shadowMapSize);
            view.lightViewProjection = fit.lightViewProjection;
            view.shadowTexelWorld = fit.texelWorld;
            view.lightFrustum = render::Frustum::FromViewProjection(view.lightViewProjection);
        }
    }

    void Cull() {
        for (render::Slot& s : cache.slots()) {
            if (!s.live) {
                continue;
            }
            s.visible = view.frustum.Intersects(s.worldMin, s.worldMax);
            s.shadowVisible =
                view.shadows && s.castShadows && view.lightFrustum.Intersects(s.worldMin, s.worldMax);
            if (s.visible) {
                ++stats.visibleObjects;
                stats.triangles += s.indexCount / 3;
            }
        }
    }

    // Draws the members of a group that pass `take`, merging neighbours in the index buffer.
    template <class Take> void DrawRuns(render::Group& group, Take take) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, group.indexBuffer);
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        auto flush = [&] {
            if (end > start) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - start), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(static_cast<std::uintptr_t>(start) * 4u));
                ++stats.drawCalls;
            }
        };
        for (std::uint32_t m : group.members) {
            const render::Slot& s = cache.slots()[m];
            if (!take(s)) {
                continue;
            }
            if (end > start && s.firstIndex == end) {
                end += s.indexCount;
            } else {
                flush();
                start = s.firstIndex;
                end = s.firstIndex + s.indexCount;
            }
        }
        flush();
    }

    void DrawCasters(bool still) {
        for (auto& group : cache.groups()) {
            if (group->material->castsShadows()) {
                DrawRuns(*group,
                         [still](const render::Slot& s) { return s.shadowVisible && s.still == still; });
            }
        }
    }

    void DrawShadows() {
        EnsureShadowMaps();
        glViewport(0, 0, shadowSize, shadowSize);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glUseProgram(shadow.id);
        glUniformMatrix4fv(shadow["uLightViewProjection"], 1, GL_FALSE,
                           glm::value_ptr(view.lightViewProjection));
        cache.BindVertexArray();
        // Most of a scene stands still: its casters are drawn again only when the box moves a step
        // or the still set changes.
        if (cache.stillCastersChanged() || stillShadowMatrix != view.lightViewProjection) {
            glBindFramebuffer(GL_FRAMEBUFFER, stillShadowFramebuffer);
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawCasters(true);
            stillShadowMatrix = view.lightViewProjection;
            cache.ClearStillCastersChanged();
            stats.stillShadowsRedrawn = true;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadowFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer);
        glBlitFramebuffer(0, 0, shadowSize, shadowSize, 0, 0, shadowSize, shadowSize, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        DrawCasters(false);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void DrawSky() {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(sky.id);
        const glm::mat4 inverse = glm::inverse(view.viewProjection);
        glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, glm::value_ptr(inverse));
        SetColor3(sky["uZenithColor"], SkyPalette::Zenith);
        SetColor3(sky["uHazeColor"], SkyPalette::Horizon);
        SetColor3(sky["uGroundColor"], SkyPalette::Ground);
        SetVec3(sky["uSunDirection"], view.sunDirection);
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        glDepthMask(GL_TRUE);
    }

    void UseLit() {
        glUseProgram(lit.id);
        glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE,
                           glm::value_ptr(view.lightViewProjection));
        SetVec3(lit["uCameraPosition"], view.eye);
        // The depth buffer's step at distance d is about d * d * quantum (24 bits).
        glUniform1f(lit["uDepthQuantum"], 1.0f / (view.nearPlane * 16777216.0f));
        SetVec3(lit["uSunDirection"], view.sunDirection);
        SetColor3(lit["uSunColor"], Squared(sunColor));
        SetColor3(lit["uSkyColor"], Squared(SkyPalette::SkyLight) * skyIntensity);
        SetColor3(lit["uGroundColor"], Squared(SkyPalette::GroundLight) * skyIntensity);
        SetColor3(lit["uHazeColor"], SkyPalette::Horizon);
        glUniform1f(lit["uHazeHalfDistance"], std::max(hazeHalfDistance, 1e-3f));
        glUniform1f(lit["uShadowTexel"], 1.0f / static_cast<float>(std::max(shadowSize, 1)));
        // Looking the shadow up a texel and a half off the surface, along its normal, keeps curved
        // surfaces from shadowing themselves in bands.
        glUniform1f(lit["uShadowNormalOffset"], view.shadowTexelWorld * 1.5f);
        glUniform1i(lit["uShadowTaps"], quality.shadowTaps);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, view.shadows ? shadowTexture : 0);
        glUniform1i(lit["uShadowMap"], 2);
        glUniform1i(lit["uTexture"], 1);
        // Without a sun shadow nothing is shadowed: the light box is empty.
        if (!view.shadows) {
            const glm::mat4 outside = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 10.0f, 10.0f));
            glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(outside));
        }
        cache.BindVertexArray();
    }

    static Color Squared(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b, c.a}; }

    void SetMaterial(const Material& m) {
        const Color c = m.color();
        glUniform4f(lit["uColor"], c.r, c.g, c.b, c.a);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m.mainTexture()));
        glUniform4f(lit["uTextureST"], m.textureScale().x, m.textureScale().y, m.textureOffset().x,
                    m.textureOffset().y);
        glUniform1f(lit["uWorldTextureScale"], m.worldTextureScale());
        glUniform1f(lit["uSmoothness"], m.smoothness());
        SetColor3(lit["uEmission"], m.emission());
        glUniform1f(lit["uTransparent"], m.transparent() ? 1.0f : 0.0f);
        if (m.doubleSided()) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CW);
        }
    }

    void DrawOpaque() {
        UseLit();
        glDisable(GL_BLEND);
        for (auto& group : cache.groups()) {
            if (group->material->transparent() || group->members.empty()) {
                continue;
            }
            SetMaterial(*group->material);
            DrawRuns(*group, [](const render::Slot& s) { return s.visible; });
        }
    }

    void DrawTransparent() {
        struct Item {
            float distance;
            const render::Slot* slot;
        };
        std::vector<Item> items;
        for (const render::Slot& s : cache.slots()) {
            if (s.live && s.visible && s.group->material->transparent()) {
                const Vec3 c = (s.worldMin + s.worldMax) * 0.5f;
                items.push_back({Vec3::SqrMagnitude(c - view.eye), &s});
            }
        }
        if (items.empty()) {
            return;
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.distance != b.distance ? a.distance > b.distance : a.slot->sequence < b.slot->sequence;
        });
        UseLit();
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        const render::Group* current = nullptr;
        for (const Item& item : items) {
            const render::Slot& s = *item.slot;
            if (s.group != current) {
                current = s.group;
                SetMaterial(*current->material);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, current->indexBuffer);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(s.firstIndex) * 4u));
            ++stats.drawCalls;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // ---- lines and world text ----

    void AddLine(const LineRenderer& line, std::vector<FlatVertex>& out) {
        const auto& points = line.positions();
        if (points.size() < 2) {
            return;
        }
        std::vector<Vec3> p(points.size());
        const Mat4 toWorld = pose(line.object());
        for (std::size_t i = 0; i < points.size(); ++i) {
            p[i] = line.useWorldSpace() ? points[i] : toWorld.MultiplyPoint(points[i]);
        }
        float total = 0.0f;
        std::vector<float> along(p.size(), 0.0f);
        for (std::size_t i = 1; i < p.size(); ++i) {
            total += Vec3::Distance(p[i], p[i - 1]);
            along[i] = total;
        }
        const Color tint = line.material() ? line.material()->color() : Color::White();
        std::vector<FlatVertex> ribbon;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vec3 tangent = Vec3::Normalize(p[std::min(i + 1, p.size() - 1)] - p[i == 0 ? 0 : i - 1]);
            const Vec3 side = Vec3::Normalize(Vec3::Cross(tangent, view.eye - p[i]));
            const float t =
                total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(p.size() - 1);
            const Vec3 half = side * (line.WidthAt(t) * 0.5f);
            const Color c = line.ColorAt(t);
            const Color k{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            for (const Vec3 q : {p[i] - half, p[i] + half}) {
                ribbon.push_back({{q.x, q.y, q.z}, {k.r, k.g, k.b, k.a}, {0.5f, 0.5f}});
            }
        }
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const std::size_t a = i * 2;
            for (std::size_t k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) {
                out.push_back(ribbon[k]);
            }
        }
    }

    void DrawFlat() {
        std::vector<FlatVertex> lines;
        for (const LineRenderer* line : found.lines) {
            AddLine(*line, lines);
        }
        glUseProgram(flat.id);
        glUniformMatrix4fv(flat["uViewProjection"], 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        SetVec3(flat["uCameraPosition"], view.eye);
        SetColor3(flat["uHazeColor"], SkyPalette::Horizon);
        glUniform1f(flat["uHazeHalfDistance"], std::max(hazeHalfDistance, 1e-3f));
        glUniform1i(flat["uTexture"], 1);
        glActiveTexture(GL_TEXTURE1);
        glBindVertexArray(flatVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (!lines.empty()) {
            glBindTexture(GL_TEXTURE_2D, textures.white());
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(FlatVertex)),
                         lines.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lines.size()));
            ++stats.drawCalls;
        }
        glDepthMask(GL_FALSE);
        for (const TextMesh* text : found.texts) {
            DrawWorldText(*text);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void DrawWorldText(const TextMesh& text) {
        if (text.text().empty()) {
            return;
        }
        auto picture = TextRaster::Instance().Render(text.text(), 64, true, TextRaster::Align::Center);
        if (!picture) {
            return;
        }
        int lines = 1;
        for (char ch : text.text()) {
            lines += ch == '\n' ? 1 : 0;
        }
        const float h = text.LineHeight() * static_cast<float>(lines);
        const float w = h * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
        const int a = static_cast<int>(text.anchor());
        const float x0 = -w * 0.5f * static_cast<float>(a % 3);
        const float y0 = -h + h * 0.5f * static_cast<float>(a / 3);
        const Mat4 toWorld = pose(text.object());
        const Color c = text.color();
        auto corner = [&](float x, float y, float u, float v) {
            const Vec3 q = toWorld.MultiplyPoint({x0 + x, y0 + y, 0.0f});
            return FlatVertex{{q.x, q.y, q.z}, {c.r, c.g, c.b, c.a}, {u, v}};
        };
        const FlatVertex quad[6] = {corner(0, 0, 0, 0), corner(0, h, 0, 1), corner(w, h, 1, 1),
                                    corner(0, 0, 0, 0), corner(w, h, 1, 1), corner(w, 0, 1, 0)};
        glBindTexture(GL_TEXTURE_2D, textures.Get(picture));
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++stats.drawCalls;
    }

    float hazeHalfDistance = 60.0f;
    Color sunColor;
    float skyIntensity = 0.5f;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(World& world, int widthPixels, int heightPixels) {
    impl_->Draw(world, std::max(widthPixels, 1), std::max(heightPixels, 1));
}
void Renderer::SetPoseProvider(PoseProvider provider) {
    impl_->pose = provider ? std::move(provider) : PoseProvider(CurrentPose);
}
void Renderer::SetQuality(RenderQuality quality) {
    impl_->quality = quality;
}
const RenderQuality& Renderer::quality() const {
    return impl_->quality;
}
const RenderStats& Renderer::stats() const {
    return impl_->stats;
}
const std::string& Renderer::driverName() const {
    return impl_->driver;
}

} // namespace tw
