/*
 * Turns a world into a finished frame. Draw flattens the scene tree into lists, hands each mesh
 * with its material and pose to the scene cache, works out the camera and sun views, marks what
 * each of them sees, and then runs the drawing passes from shadow map to interface. The passes
 * share one view, one cache and the GL state, and several rely on the depth and blend state left
 * by earlier ones, so moving or removing a pass means checking its neighbours.
 */
#include "engine/render/Renderer.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatDrawer.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/FrameView.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/InterfaceDrawer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCache.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMaps.h"
#include "engine/render/SkyPalette.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tw {

// The name is searched for inside the driver's text, because drivers put further words around it.
// Any other driver keeps the default quality.
RenderQuality RenderQuality::ForDriver(const std::string& rendererName) {
    RenderQuality q;
    if (rendererName.find("llvmpipe") != std::string::npos ||
        rendererName.find("softpipe") != std::string::npos) {
        // One colour sample a pixel: four samples nearly double a software frame, and the edge
        // pass costs a tenth of one. The four shadow samples stay: with one, the shadow map's
        // texels show as saw teeth along every shadow edge near the eye, and three more lookups
        // cost no draw time that could be measured here.
        q.samples = 1;
    }
    return q;
}

namespace {

// Raw pointers into the world, gathered afresh by each Draw. Nothing may read them between frames,
// when their components may already be destroyed.
struct Found {
    std::vector<std::pair<const MeshRenderer*, const MeshFilter*>> meshes;
    std::vector<const LineRenderer*> lines;
    std::vector<const TextMesh*> texts;
    std::vector<const Light*> lights;
};

// Takes an object's own components first and then its children, so the lists follow scene order.
// An inactive object ends the walk there, which leaves out its whole subtree. If an object holds
// several usable renderers or filters, the last of each counts.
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
        } else if (auto* light = dynamic_cast<const Light*>(p)) {
            found.lights.push_back(light);
        }
    }
    // Paired only after the loop, since the renderer and the filter can come in either order among
    // the components.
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

// All GL work of the renderer. The member order matters: textures stands before flat and
// interface, which are built with a reference to it, so it is made before them and destroyed after
// them.
struct Renderer::Impl {
    RenderQuality quality;
    RenderStats stats;
    std::string driver;
    PoseProvider pose = CurrentPose;
    render::SceneCache cache;
    render::GpuTextures textures;
    render::ShadowMaps shadows;
    render::FrameTarget target;
    render::FlatDrawer flat{textures};
    render::InterfaceDrawer interface { textures };
    gl::Program lit{"lit", std::string(shaders::HazeVertexHead) + shaders::LitVertex,
                    std::string(shaders::SkyFragmentHead) + shaders::LitFragment};
    gl::Program sky{"sky", shaders::SkyVertex, std::string(shaders::SkyFragmentHead) + shaders::SkyFragment};
    gl::Program hidden{"hidden", shaders::HiddenVertex, shaders::HiddenFragment};
    GLuint emptyVertexArray = 0;
    std::shared_ptr<Material> defaultMaterial = std::make_shared<Material>("Default", Color::Hex(0xd8d4cc));
    std::int64_t frame = 0;
    render::FrameView view;
    Found found;
    Color sunColor;
    float skyIntensity = 0.5f;

    Impl() {
        const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString returns null on failure, and a std::string must not be built from null.
        driver = name != nullptr ? name : "";
        quality = RenderQuality::ForDriver(driver);
        glGenVertexArrays(1, &emptyVertexArray);
    }

    ~Impl() { glDeleteVertexArrays(1, &emptyVertexArray); }

    // ---- the frame ----

    void Draw(World& world, int width, int height) {
        Screen::SetSize(width, height);
        ++frame;
        // The counters cover one frame; the passes below add to them.
        stats = RenderStats{};
        GLint destination = 0;
        // This query and the next one read the framebuffer the caller has bound, so both must run
        // before any pass binds another.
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
            // Each mesh is touched with this frame's number and Finish then gets the same number,
            // so the cache can tell what is still in the world from what has gone. Culling and
            // drawing read the cache and must wait for Finish.
            cache.Touch(*renderer, filter->mesh(), material, pose(renderer->object()), frame);
        }
        cache.Finish(frame);
        stats.objects = static_cast<int>(found.meshes.size());
        stats.uploads = cache.uploadsLastFrame();

        SetUpView(world, width, height);
        Cull();
        // Follows Cull, which marks the clusters that the light sees, and comes before the main
        // target is bound, because the shadow map is a target of its own.
        if (view.shadows) {
            stats.drawCalls += shadows.Draw(cache, view.lightViewProjection, quality.shadowMapSize);
            stats.stillShadowsRedrawn = shadows.stillRedrawn();
        }
        if (direct) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
        } else {
            target.Bind(width, height, std::max(1, quality.samples));
        }
        // The viewport belongs to the context and not to a framebuffer, so it has to be set again
        // for this target.
        glViewport(0, 0, width, height);
        // glClear leaves the depth buffer alone while depth writes are off, so they are switched
        // on first.
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The sky goes after the opaque surfaces, so that the depth test skips the covered pixels.
        // Surfaces that show through go last, after their hidden parts are shown over what hides
        // them (and before they cover themselves, so that they do not show through themselves).
        DrawOpaque(false);
        DrawHidden();
        DrawOpaque(true);
        DrawSky();
        stats.drawCalls += flat.Draw(found.lines, found.texts, view, pose);
        DrawTransparent();
        if (!direct) {
            stats.drawCalls += target.Present(static_cast<GLuint>(destination));
        }
        // Drawn after the scene has been presented, so that the interface lies over the finished
        // picture in window pixels and takes no part in the scene's depth or edge smoothing.
        interface.Draw(world, width, height);
        stats.drawCalls += interface.drawCalls();
        textures.Collect();
        glBindVertexArray(0);
    }

    // Fills the view that culling and all scene passes read. found.lights must be gathered before
    // this. Only the first light in scene order counts as the sun; further lights have no effect.
    void SetUpView(const World& world, int width, int height) {
        // The same camera, through the same projection, as Camera::WorldToViewport reckons with.
        const Ref<Camera> main = Camera::Main(world);
        const Camera* camera = main.get();
        const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        // Stands in when the world has no main camera. It lives to the end of this function, as
        // the camera pointer is used down to the shadow fit.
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
        const render::EyeView seen = render::EyeFor(eye, rotation, *camera, aspect);
        view.nearPlane = seen.nearPlane;
        view.farPlane = seen.farPlane;
        view.viewProjection = seen.viewProjection;
        const float fov = seen.fovDegrees;
        view.frustum = render::Frustum::FromViewProjection(view.viewProjection);
        view.hazeHalfDistance = camera->hazeHalfDistance();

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
        // The default sun casts shadows; a light in the scene decides for itself.
        view.shadows = light == nullptr || light->shadows();
        if (view.shadows) {
            // Shadows reach no farther than the far plane: a shadow distance of 80 with a far
            // plane of 50 fits the map to 50, so no texels are spent on what the camera cannot
            // show.
            const render::ShadowFit fit = render::FitShadow(eye, rotation, fov, aspect, view.nearPlane,
                                                            std::min(camera->shadowDistance(), view.farPlane),
                                                            view.sunDirection, quality.shadowMapSize);
            view.lightViewProjection = fit.lightViewProjection;
            view.shadowTexelWorld = fit.texelWorld;
            view.lightFrustum = render::Frustum::FromViewProjection(view.lightViewProjection);
        }
    }

    // Marks each live slot and its clusters as seen by the camera, by the sun, or by both. The two
    // tests are separate because an object outside the picture can still throw its shadow into it.
    // A slot counts as visible only when at least one of its clusters is, even if its own box
    // touches the frustum.
    void Cull() {
        for (render::Slot& s : cache.slots()) {
            if (!s.live) {
                continue;
            }
            const bool inView = view.frustum.Intersects(s.worldMin, s.worldMax);
            const bool inLight =
                view.shadows && s.castShadows && view.lightFrustum.Intersects(s.worldMin, s.worldMax);
            // The one cluster of such a slot covers all of it, so the slot's own test already
            // gives the answer.
            const bool single = s.clusters.size() == 1;
            s.visible = false;
            s.shadowVisible = false;
            for (render::Cluster& c : s.clusters) {
                c.visible = inView && (single || view.frustum.Intersects(c.worldMin, c.worldMax));
                c.shadowVisible = inLight && (single || view.lightFrustum.Intersects(c.worldMin, c.worldMax));
                s.visible = s.visible || c.visible;
                s.shadowVisible = s.shadowVisible || c.shadowVisible;
                // Counts triangles for the camera's view only; those drawn into the shadow map are
                // left out.
                if (c.visible) {
                    stats.triangles += c.triangleCount;
                }
            }
            if (s.visible) {
                ++stats.visibleObjects;
            }
        }
    }

    void DrawSky() {
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets fragments at exactly the far depth pass where the buffer still holds
        // its cleared value. With GL_LESS they would fail there.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        sky.Use();
        // Takes points of the screen back to world space, which gives a pixel its direction of
        // view.
        const glm::mat4 inverse = glm::inverse(view.viewProjection);
        glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, glm::value_ptr(inverse));
        SkyPalette::SetGradient(sky);
        gl::SetVec3(sky["uSunDirection"], view.sunDirection);
        // Drawing needs a vertex array bound even when there are no attributes. The vertex shader
        // gets no input data and has to place the three corners itself.
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        glDepthMask(GL_TRUE);
    }

    // Sets what is the same for every material in a pass; SetMaterial then writes to this program,
    // so it must be called after this. Example for the depth step: with a near plane of 0.1 the
    // quantum is about 0.0000006, so at distance 50 the step is about 2500 times that, or 0.0015
    // units.
    void UseLit() {
        lit.Use();
        glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE,
                           glm::value_ptr(view.lightViewProjection));
        gl::SetVec3(lit["uCameraPosition"], view.eye);
        // The depth buffer's step at distance d is about d * d * quantum (24 bits).
        glUniform1f(lit["uDepthQuantum"], 1.0f / (view.nearPlane * 16777216.0f));
        gl::SetVec3(lit["uSunDirection"], view.sunDirection);
        // The intensity is already in sunColor and is squared with it, so halving it leaves a
        // quarter of the sunlight. The sky's strength multiplies after the squaring, so halving it
        // halves the sky's light.
        gl::SetColor3(lit["uSunColor"], Squared(sunColor));
        gl::SetColor3(lit["uSkyColor"], Squared(SkyPalette::SkyLight) * skyIntensity);
        gl::SetColor3(lit["uGroundColor"], Squared(SkyPalette::GroundLight) * skyIntensity);
        SkyPalette::SetGradient(lit);
        SkyPalette::SetHaze(lit, view.hazeHalfDistance, view.farPlane);
        // The width of one texel in texture coordinates, 1/2048 for a map of 2048. The lower bound
        // of 1 avoids dividing by zero while the size is 0.
        glUniform1f(lit["uShadowTexel"], 1.0f / static_cast<float>(std::max(shadows.size(), 1)));
        // Looking the shadow up a texel and a half off the surface, along its normal, keeps curved
        // surfaces from shadowing themselves in bands.
        glUniform1f(lit["uShadowNormalOffset"], view.shadowTexelWorld * 1.5f);
        glUniform1i(lit["uShadowTaps"], quality.shadowTaps);
        // Unit 2 holds the shadow map for the whole pass, while SetMaterial changes unit 1 from
        // material to material.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, view.shadows ? shadows.texture() : 0);
        glUniform1i(lit["uShadowMap"], 2);
        glUniform1i(lit["uTexture"], 1);
        // Without a sun shadow nothing is shadowed: the light box is empty.
        if (!view.shadows) {
            const glm::mat4 outside = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 10.0f, 10.0f));
            glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(outside));
        }
        cache.BindVertexArray();
    }

    // A cheap step from display colours to linear light, close to undoing a gamma of 2: 0.5
    // becomes 0.25. Alpha is coverage and stays as it is.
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
        // The exponent of the highlight grows by powers of two, so equal steps of smoothness look
        // even: 0 gives 4, the default 0.2 about 14, and 1 gives 2048.
        glUniform1f(lit["uGloss"], std::exp2(m.smoothness() * 9.0f + 2.0f));
        gl::SetColor3(lit["uEmission"], m.emission());
        glUniform1f(lit["uTransparent"], m.transparent() ? 1.0f : 0.0f);
        // Both branches set the culling state, because the material before may have left it the
        // other way.
        if (m.doubleSided()) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // Front faces wind clockwise here, the opposite of GL's default.
            glFrontFace(GL_CW);
        }
    }

    // Draws one half of the opaque groups, chosen by whether they show through. It leaves the
    // depth mask alone and counts on depth writes being on, so a pass that turns them off must
    // turn them on again.
    void DrawOpaque(bool showingThrough) {
        UseLit();
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        for (auto& group : cache.groups()) {
            if (group->material->transparent() || group->members.empty() ||
                group->material->showsThrough() != showingThrough) {
                continue;
            }
            SetMaterial(*group->material);
            stats.drawCalls += cache.DrawRuns(
                *group, [](const render::Slot&, const render::Cluster& c) { return c.visible; });
        }
    }

    // The parts of showing-through surfaces that lie behind what is drawn already.
    void DrawHidden() {
        // The program and state are set up at the first group that needs them, so a frame without
        // such surfaces pays only for the loop.
        bool any = false;
        for (auto& group : cache.groups()) {
            if (group->material->showsThrough() && !group->material->transparent() &&
                !group->members.empty()) {
                if (!any) {
                    any = true;
                    hidden.Use();
                    glUniformMatrix4fv(hidden["uViewProjection"], 1, GL_FALSE,
                                       glm::value_ptr(view.viewProjection));
                    gl::SetVec3(hidden["uCameraPosition"], view.eye);
                    glUniform1i(hidden["uTexture"], 1);
                    cache.BindVertexArray();
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    // With writes on, the hidden surface would replace the depth of what covers
                    // it, and the DrawOpaque(true) that follows would then paint it at full
                    // strength over the cover.
                    glDepthMask(GL_FALSE);
                    // Passes only where something nearer is already drawn. Over empty background
                    // the buffer holds the far value, so nothing is drawn there. The depth test
                    // itself is still on from DrawOpaque(false).
                    glDepthFunc(GL_GREATER);
                    glEnable(GL_CULL_FACE);
                    glCullFace(GL_BACK);
                    glFrontFace(GL_CW);
                }
                const Material& m = *group->material;
                const Color c = m.color();
                glUniform4f(hidden["uColor"], c.r, c.g, c.b, c.a);
                // Colour that comes from a texture (the enemies' bodies) must show through too.
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, textures.Get(m.mainTexture()));
                glUniform4f(hidden["uTextureST"], m.textureScale().x, m.textureScale().y, m.textureOffset().x,
                            m.textureOffset().y);
                stats.drawCalls += cache.DrawRuns(
                    *group, [](const render::Slot&, const render::Cluster& c) { return c.visible; });
            }
        }
        // Puts back the state that the next opaque pass expects, and only if it was changed above.
        if (any) {
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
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
                // The centre of the world box stands for the whole object. Squared distances sort
                // in the same order as real ones and save the square root.
                const Vec3 c = (s.worldMin + s.worldMax) * 0.5f;
                items.push_back({Vec3::SqrMagnitude(c - view.eye), &s});
            }
        }
        if (items.empty()) {
            return;
        }
        // Farthest first, so that nearer surfaces blend over those behind them. Equal distances
        // fall back to the sequence number: std::sort does not keep the order of equals, and
        // without the tie-break such surfaces could swap places between frames and flicker.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.distance != b.distance ? a.distance > b.distance : a.slot->sequence < b.slot->sequence;
        });
        UseLit();
        glEnable(GL_BLEND);
        // See-through surfaces leave their colour premultiplied, so that what they reflect adds
        // light without hiding what lies behind.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces must not hide one another in the depth buffer; the sorting alone
        // settles their order.
        glDepthMask(GL_FALSE);
        const render::Group* current = nullptr;
        for (const Item& item : items) {
            const render::Slot& s = *item.slot;
            // Depth order comes before batching, so groups can alternate: materials A, B, A are
            // set three times. Neighbours in the same group share one setting.
            if (s.group != current) {
                current = s.group;
                SetMaterial(*current->material);
                // The index buffer binding is stored in the bound vertex array, so this relies on
                // UseLit having bound the cache's own.
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, current->indexBuffer);
            }
            for (const render::Cluster& c : s.clusters) {
                if (c.visible) {
                    // Three indices make a triangle: a slot starting at index 300 with a cluster
                    // from triangle 10, 20 triangles long, draws 60 indices from 330.
                    render::SceneCache::DrawIndices(s.firstIndex + c.firstTriangle * 3, c.triangleCount * 3);
                    ++stats.drawCalls;
                }
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
};

// Building Impl calls GL, and so does destroying it, so a context must be current both times.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(World& world, int widthPixels, int heightPixels) {
    // A minimised window can report a size of 0; at least one pixel a side keeps the aspect ratio
    // and the targets valid.
    impl_->Draw(world, std::max(widthPixels, 1), std::max(heightPixels, 1));
}
void Renderer::SetPoseProvider(PoseProvider provider) {
    // An empty provider brings back the objects' current poses, so Draw can call pose without
    // testing it.
    impl_->pose = provider ? std::move(provider) : PoseProvider(CurrentPose);
}
void Renderer::SetQuality(RenderQuality quality) {
    // Replaces the whole setting, including what was chosen for the driver, and takes effect at
    // the next Draw.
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
