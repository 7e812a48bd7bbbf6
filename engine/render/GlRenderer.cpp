/*
 * Draws a frame with OpenGL 3.3 in two stages. Between BeginFrame and EndFrame the Draw calls
 * append to CPU lists held in Impl; EndFrame then makes the context current, uploads the lists and
 * paints meshes, lines, billboards and the interface in that order. ReadPixels and Present work on
 * the finished back buffer, so they come after EndFrame. Interface pictures become textures on
 * first use and are dropped once they have gone unused long enough. CreateRenderer falls back to a
 * renderer that draws nothing when the window or the shaders fail.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshData.h"

namespace Velmora::Render {

namespace {

// The locations must agree with the attribute setup in BuildShapes. A mat4 attribute takes four
// locations, so aModel fills 2 to 5 and the colour starts at 6.
const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // The cofactor matrix points the same way as the inverse transpose (flipped when the model
    // mirrors), and stays sound when a size of zero flattens one axis away.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The ambient term blends by the normal's height: a face pointing straight down gets the first
// colour, one pointing straight up the second. The rim adds nothing to a surface seen face-on and
// up to 0.22 at a grazing angle. uToLight has to be unit length, as it is not normalized here.
const char* MeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uToLight;
uniform vec3 uEye;
out vec4 fColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(vec3(0.30, 0.28, 0.33), vec3(0.52, 0.56, 0.64), 0.5 + 0.5 * n.y);
    vec3 toEye = normalize(uEye - vWorld);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.22;
    vec3 lit = vColor.rgb * (ambient + diffuse * vec3(0.72, 0.70, 0.64)) + vec3(rim);
    fColor = vec4(lit, vColor.a);
}
)";

// Serves both lines and billboards. Positions arrive in world space already, so there is no model
// matrix.
const char* ColorVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines pass uv (0.5, 0.5), the centre of the soft disc that billboards are cut to.
const char* ColorFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fColor;
void main() {
    float edge = length(vUv * 2.0 - 1.0);
    fColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, edge)));
    if (fColor.a <= 0.0) discard;
}
)";

// Maps window pixels to clip space and flips y. In a 1280x720 viewport, pixel (320, 180) becomes
// (-0.5, 0.5).
const char* InterfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Multiplying by the picture lets one program serve plain quads too: with the white texture bound,
// the vertex colour passes through unchanged.
const char* InterfaceFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fColor;
void main() { fColor = texture(uImage, vUv) * vColor; }
)";

// Returns a compiled shader that the caller must delete. On failure the shader is deleted first
// and the driver's log travels in the exception, which CreateRenderer catches.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it when the program goes, so the program
    // is the one name left to keep track of.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return program;
}

// Uploaded to the GPU byte for byte. BuildStreams describes the fields through offsetof, so a
// change of type or component count here needs the same change there and in the shader.
struct ColorVertex {
    float3 Position;
    float4 Color;
    float2 Uv;
};

// The vertex and element buffers are filled once in BuildShapes; the instance buffer is rewritten
// whenever the shape is drawn.
struct ShapeMesh {
    GLuint Vao = 0, Vertices = 0, Elements = 0, Instances = 0;
    GLsizei IndexCount = 0;
    size_t InstanceCapacity = 0;  // bytes
};

// Version, Width and Height record what was last uploaded, for TextureOf to compare with the
// picture. LastUsedFrame is what EvictImages measures age from.
struct CachedImage {
    GLuint Texture = 0;
    uint32_t Version = 0;
    int Width = 0, Height = 0;
    int64_t LastUsedFrame = 0;
};

}  // namespace

struct GlRenderer::Impl {
    std::unique_ptr<Window> Win;
    GLuint MeshProgram = 0, ColorProgram = 0, InterfaceProgram = 0;
    std::array<ShapeMesh, MeshShapeCount> Shapes;
    GLuint ColorVao = 0, ColorBuffer = 0;
    GLuint InterfaceVao = 0, InterfaceVertices = 0, InterfaceElements = 0;
    // A single white pixel, bound for commands that have no picture.
    GLuint White = 0;

    CameraView Camera;
    float4 Clear{0.0f};
    // Taken from the window in BeginFrame and kept for the whole frame, so a resize midway cannot
    // split the interface scale, the scissor boxes and the GL viewport.
    float2 Viewport{1.0f};
    std::array<std::vector<MeshInstance>, MeshShapeCount> Instances;
    std::vector<ColorVertex> LineVertices;
    std::vector<ColorVertex> BillboardVertices;
    std::vector<Vertex2D> InterfaceVerticesCpu;
    std::vector<uint32_t> InterfaceIndicesCpu;
    std::vector<DrawCommand2D> InterfaceCommands;

    // Keyed by Image2D::Id and not by address, so a new picture placed where an old one used to be
    // does not inherit its texture.
    std::unordered_map<uint64_t, CachedImage> Images;
    // Ids of pictures already reported as malformed. It limits the logging and nothing else: a
    // picture repaired later is drawn normally.
    std::unordered_set<uint64_t> RefusedImages;
    int64_t Frame = 0;
    // Counts up while EndFrame runs and is copied to LastCalls at its end, so DrawCalls reports
    // the last finished frame and not the one being collected.
    int Calls = 0;
    int LastCalls = 0;

    // Gives each shape a vertex array that mixes two sources: position and normal advance per
    // vertex, matrix and colour per instance. The instance buffer has no storage yet; DrawShapes
    // allocates it on first use.
    void BuildShapes() {
        for (int s = 0; s < MeshShapeCount; ++s) {
            const MeshData data = MeshData::Build(MeshShape(s));
            ShapeMesh& mesh = Shapes[size_t(s)];
            std::vector<float> interleaved;
            interleaved.reserve(data.Positions.size() * 6);
            for (size_t i = 0; i < data.Positions.size(); ++i) {
                const float3 p = data.Positions[i], n = data.Normals[i];
                // Six floats per vertex, position then normal, which is the 24-byte stride with
                // normals at byte 12 that the attribute pointers below describe.
                interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            }
            glGenVertexArrays(1, &mesh.Vao);
            glBindVertexArray(mesh.Vao);
            glGenBuffers(1, &mesh.Vertices);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
            glGenBuffers(1, &mesh.Elements);
            // The element buffer binding is stored in the bound vertex array, so this must happen
            // while mesh.Vao is bound. DrawShapes relies on it and never binds the elements again.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Elements);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.Indices.size() * sizeof(uint32_t)), data.Indices.data(),
                         GL_STATIC_DRAW);
            mesh.IndexCount = GLsizei(data.Indices.size());
            glGenBuffers(1, &mesh.Instances);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.Instances);
            // One attribute per matrix column, each a float4 further on: column 2 goes to location
            // 4 and starts 32 bytes into Model. The divisor of 1 moves the attribute on once per
            // instance instead of once per vertex.
            for (int column = 0; column < 4; ++column) {
                glEnableVertexAttribArray(GLuint(2 + column));
                glVertexAttribPointer(GLuint(2 + column), 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                      reinterpret_cast<void*>(offsetof(MeshInstance, Model) + column * sizeof(float4)));
                glVertexAttribDivisor(GLuint(2 + column), 1);
            }
            glEnableVertexAttribArray(6);
            glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(offsetof(MeshInstance, Color)));
            glVertexAttribDivisor(6, 1);
        }
    }

    // Sets up the vertex arrays for data that changes from frame to frame. The buffers stay empty
    // here; the draw methods fill them.
    void BuildStreams() {
        glGenVertexArrays(1, &ColorVao);
        glBindVertexArray(ColorVao);
        glGenBuffers(1, &ColorBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, ColorBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, Color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<void*>(offsetof(ColorVertex, Uv)));

        glGenVertexArrays(1, &InterfaceVao);
        glBindVertexArray(InterfaceVao);
        glGenBuffers(1, &InterfaceVertices);
        glBindBuffer(GL_ARRAY_BUFFER, InterfaceVertices);
        glGenBuffers(1, &InterfaceElements);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, InterfaceElements);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, Uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, Color)));

        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &White);
        glBindTexture(GL_TEXTURE_2D, White);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter expects mipmaps. With level 0 alone the texture would be
        // incomplete and would not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    // The program must be in use already, since glUniformMatrix4fv writes to the current program
    // and not to the one named in the location lookup.
    void SetViewProjection(GLuint program) {
        const float4x4 viewProjection = Camera.ViewProjection();
        glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    }

    void DrawShapes() {
        glUseProgram(MeshProgram);
        SetViewProjection(MeshProgram);
        // Points from the surface to the light in world space. After normalizing, y is about 0.87,
        // so an upward-facing floor gets 87% of the diffuse light.
        const float3 toLight = glm::normalize(float3(0.35f, 1.0f, -0.45f));
        glUniform3fv(glGetUniformLocation(MeshProgram, "uToLight"), 1, glm::value_ptr(toLight));
        glUniform3fv(glGetUniformLocation(MeshProgram, "uEye"), 1, glm::value_ptr(Camera.Position));
        for (int s = 0; s < MeshShapeCount; ++s) {
            const std::vector<MeshInstance>& instances = Instances[size_t(s)];
            if (instances.empty()) continue;
            ShapeMesh& mesh = Shapes[size_t(s)];
            glBindVertexArray(mesh.Vao);
            // A vertex array does not restore the GL_ARRAY_BUFFER binding, so the instance buffer
            // is bound by hand before the uploads below. Its attribute pointers stay valid when
            // the storage is reallocated because the buffer name is the same.
            glBindBuffer(GL_ARRAY_BUFFER, mesh.Instances);
            const size_t bytes = instances.size() * sizeof(MeshInstance);
            if (bytes > mesh.InstanceCapacity) {
                // Grows at least twofold so that a slowly rising count does not reallocate every
                // frame. A buffer of 8000 bytes asked for 8800 becomes 16000; asked for 20000 it
                // becomes 20000.
                mesh.InstanceCapacity = std::max(bytes, mesh.InstanceCapacity * 2);
                glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.InstanceCapacity), nullptr, GL_STREAM_DRAW);
            }
            // Overwrites the front of the buffer. Stale instances may remain behind it, but the
            // instance count in the draw call stops before them.
            glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
            glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
            ++Calls;
        }
    }

    // Lines and billboards share one buffer. glBufferData gives it a fresh store on each call, so
    // the billboard upload does not disturb the lines already queued for drawing.
    void DrawColored(const std::vector<ColorVertex>& vertices, GLenum mode) {
        if (vertices.empty()) return;
        glUseProgram(ColorProgram);
        SetViewProjection(ColorProgram);
        glBindVertexArray(ColorVao);
        glBindBuffer(GL_ARRAY_BUFFER, ColorBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ColorVertex)), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(mode, 0, GLsizei(vertices.size()));
        ++Calls;
    }

    // The texture for a picture, uploaded or refreshed as needed; 0 for a picture whose pixels do
    // not match its size (said once per picture).
    GLuint TextureOf(const Image2D& image) {
        // glTexImage2D reads as many bytes as the size implies, so a short Pixels would be read
        // past its end. The product is taken in size_t to keep large sizes from overflowing int.
        if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != size_t(image.Width) * size_t(image.Height) * 4) {
            if (RefusedImages.insert(image.Id).second)
                Log::Error("interface picture {} is {}x{} but holds {} bytes, not {}; not drawn", image.Id, image.Width,
                           image.Height, image.Pixels.size(), size_t(std::max(image.Width, 0)) * size_t(std::max(image.Height, 0)) * 4);
            return 0;
        }
        // One lookup both finds and inserts: a new entry has texture 0 until the branch below
        // creates it, while an existing one is left untouched.
        auto [it, added] = Images.try_emplace(image.Id);
        CachedImage& cached = it->second;
        if (added) {
            glGenTextures(1, &cached.Texture);
            glBindTexture(GL_TEXTURE_2D, cached.Texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            glBindTexture(GL_TEXTURE_2D, cached.Texture);
        }
        // The size is compared as well as Version, so a resized picture is uploaded again even
        // when Touch was not called. Other edits to Pixels go unnoticed without it.
        if (added || cached.Version != image.Version || cached.Width != image.Width || cached.Height != image.Height) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
            cached.Version = image.Version;
            cached.Width = image.Width;
            cached.Height = image.Height;
        }
        // Refreshes the age on every use, not just on upload; otherwise a picture that never
        // changes would be evicted while still on screen.
        cached.LastUsedFrame = Frame;
        return cached.Texture;
    }

    // Paints the joined interface lists in command order. It relies on the blending that EndFrame
    // has switched on; depth testing goes off so that order alone decides what covers what, and
    // culling goes off so that triangles of either winding appear.
    void DrawInterfaceList() {
        if (InterfaceCommands.empty()) return;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glUseProgram(InterfaceProgram);
        glUniform2f(glGetUniformLocation(InterfaceProgram, "uViewport"), Viewport.x, Viewport.y);
        glUniform1i(glGetUniformLocation(InterfaceProgram, "uImage"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(InterfaceVao);
        glBindBuffer(GL_ARRAY_BUFFER, InterfaceVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(InterfaceVerticesCpu.size() * sizeof(Vertex2D)), InterfaceVerticesCpu.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, InterfaceElements);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(InterfaceIndicesCpu.size() * sizeof(uint32_t)), InterfaceIndicesCpu.data(),
                     GL_STREAM_DRAW);
        for (const DrawCommand2D& command : InterfaceCommands) {
            if (command.IndexCount == 0) continue;
            GLuint texture = White;
            // No picture keeps the white texture. A picture that TextureOf refuses yields 0, and
            // the whole command is skipped.
            if (command.Image && (texture = TextureOf(*command.Image)) == 0) continue;
            glBindTexture(GL_TEXTURE_2D, texture);
            if (command.Clip) {
                const Rect2D& clip = *command.Clip;
                // The pixels whose centres the clip holds, as the quads themselves are filled.
                const auto edge = [](float at) { return GLint(std::ceil(at - 0.5f)); };
                // For X 10.3 and Width 20 the edges are 10 and 30: pixel 10 has its centre at
                // 10.5, inside the clip, while pixel 30 has its centre at 30.5, outside 30.3.
                const GLint left = edge(clip.X), right = edge(clip.X + clip.Width);
                const GLint top = edge(clip.Y), bottom = edge(clip.Y + clip.Height);
                // A clip that holds no pixel centre draws nothing. Skipping it also keeps negative
                // sizes away from glScissor, which rejects them.
                if (right <= left || bottom <= top) continue;
                glEnable(GL_SCISSOR_TEST);
                // Scissor boxes count from the bottom-left corner.
                glScissor(left, GLint(Viewport.y) - bottom, right - left, bottom - top);
            } else {
                // The scissor test is sticky, so without this an unclipped command would inherit
                // the box of the one before it.
                glDisable(GL_SCISSOR_TEST);
            }
            // With an element buffer bound, the last argument is a byte offset into it: FirstIndex
            // 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, GLsizei(command.IndexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(command.FirstIndex) * sizeof(uint32_t)));
            ++Calls;
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // Runs after the frame's drawing, when a picture just used has an age of 0. The texture is
    // deleted before its entry, which holds the sole copy of the name, and erase returns the next
    // valid iterator.
    void EvictImages() {
        for (auto it = Images.begin(); it != Images.end();) {
            if (Frame - it->second.LastUsedFrame >= EvictAfterFrames) {
                glDeleteTextures(1, &it->second.Texture);
                it = Images.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Empties the lists but keeps their capacity, so a steady scene soon stops allocating.
    void ClearSubmissions() {
        for (auto& instances : Instances) instances.clear();
        LineVertices.clear();
        BillboardVertices.clear();
        InterfaceVerticesCpu.clear();
        InterfaceIndicesCpu.clear();
        InterfaceCommands.clear();
    }
};

// The window's context must be current on entry, because the GL calls below start without a
// MakeCurrent. Link throws if a shader fails, and the exception leaves the constructor.
GlRenderer::GlRenderer(std::unique_ptr<Window> window) : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    impl.Win = std::move(window);
    impl.MeshProgram = Link(MeshVertexShader, MeshFragmentShader);
    impl.ColorProgram = Link(ColorVertexShader, ColorFragmentShader);
    impl.InterfaceProgram = Link(InterfaceVertexShader, InterfaceFragmentShader);
    impl.BuildShapes();
    impl.BuildStreams();
    // Leaves no vertex array bound, so a later element buffer binding cannot change the last one
    // built.
    glBindVertexArray(0);
    impl.Viewport = impl.Win->DrawableSize();
}

// The GL names are released in the body, while Impl still owns the window and its context; the
// members are destroyed afterwards.
GlRenderer::~GlRenderer() {
    Impl& impl = *_impl;
    // Another renderer made later may be current; its objects share our names.
    impl.Win->MakeCurrent();
    for (auto& [id, cached] : impl.Images) glDeleteTextures(1, &cached.Texture);
    for (ShapeMesh& mesh : impl.Shapes) {
        const GLuint buffers[] = {mesh.Vertices, mesh.Elements, mesh.Instances};
        glDeleteBuffers(3, buffers);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    const GLuint buffers[] = {impl.ColorBuffer, impl.InterfaceVertices, impl.InterfaceElements};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {impl.ColorVao, impl.InterfaceVao};
    glDeleteVertexArrays(2, arrays);
    glDeleteTextures(1, &impl.White);
    glDeleteProgram(impl.MeshProgram);
    glDeleteProgram(impl.ColorProgram);
    glDeleteProgram(impl.InterfaceProgram);
}

// Asks the window afresh, so after a resize it can differ from the size the current frame was
// begun with.
float2 GlRenderer::ViewportSize() const { return _impl->Win->DrawableSize(); }

Window& GlRenderer::GetWindow() const { return *_impl->Win; }

// Starts collecting a frame and drops anything submitted since the last EndFrame. It must come
// before DrawBillboards, which reads the camera stored here.
void GlRenderer::BeginFrame(const CameraView& camera, const float4& clearColor) {
    Impl& impl = *_impl;
    impl.ClearSubmissions();
    impl.Camera = camera;
    impl.Clear = clearColor;
    impl.Viewport = impl.Win->DrawableSize();
}

// Copies the instances, so the caller may reuse its memory at once. Several calls for one shape
// join into a single draw call. The shape must be below MeshShapeCount, as it indexes the array
// directly.
void GlRenderer::DrawMeshes(MeshShape shape, std::span<const MeshInstance> instances) {
    auto& batch = _impl->Instances[size_t(shape)];
    batch.insert(batch.end(), instances.begin(), instances.end());
}

void GlRenderer::DrawLines(std::span<const Line3D> lines) {
    auto& vertices = _impl->LineVertices;
    for (const Line3D& line : lines) {
        vertices.push_back({line.From, line.Color, {0.5f, 0.5f}});
        vertices.push_back({line.To, line.Color, {0.5f, 0.5f}});
    }
}

// Expands each square into two triangles along the camera's right and up axes, so it faces the
// viewer. A Size of 2 reaches one unit either way from Position. Nothing is sorted: overlapping
// billboards blend in the order they were submitted.
void GlRenderer::DrawBillboards(std::span<const Billboard> billboards) {
    Impl& impl = *_impl;
    const float3 right = impl.Camera.Rotation * float3(1, 0, 0);
    const float3 up = impl.Camera.Rotation * float3(0, 1, 0);
    for (const Billboard& b : billboards) {
        const float3 r = right * (b.Size * 0.5f), u = up * (b.Size * 0.5f);
        const ColorVertex corners[4] = {{b.Position - r - u, b.Color, {0, 0}},
                                        {b.Position + r - u, b.Color, {1, 0}},
                                        {b.Position + r + u, b.Color, {1, 1}},
                                        {b.Position - r + u, b.Color, {0, 1}}};
        for (int i : {0, 1, 2, 0, 2, 3}) impl.BillboardVertices.push_back(corners[i]);
    }
}

// Appends a list to those already submitted, so later lists paint over earlier ones. Vertices and
// indices are copied, but commands keep their Image pointers, which EndFrame follows: the pictures
// must stay alive until then.
void GlRenderer::DrawInterface(const DrawList2D& list) {
    Impl& impl = *_impl;
    const uint32_t base = uint32_t(impl.InterfaceVerticesCpu.size());
    const uint32_t firstIndex = uint32_t(impl.InterfaceIndicesCpu.size());
    impl.InterfaceVerticesCpu.insert(impl.InterfaceVerticesCpu.end(), list.Vertices().begin(), list.Vertices().end());
    // List indices count from their own first vertex and need shifting. After a list with 4
    // vertices and 6 indices, the next list's index 0 becomes 4 and its FirstIndex 0 becomes 6.
    for (uint32_t index : list.Indices()) impl.InterfaceIndicesCpu.push_back(index + base);
    for (DrawCommand2D command : list.Commands()) {
        command.FirstIndex += firstIndex;
        impl.InterfaceCommands.push_back(command);
    }
}

void GlRenderer::EndFrame() {
    Impl& impl = *_impl;
    impl.Win->MakeCurrent();
    // Advanced before drawing so that TextureOf stamps pictures with the same number EvictImages
    // compares against.
    ++impl.Frame;
    impl.Calls = 0;
    glViewport(0, 0, GLsizei(impl.Viewport.x), GLsizei(impl.Viewport.y));
    // glClear obeys both the scissor box and the depth mask, so both are reset first; a leftover
    // box would clear only part of the window.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(impl.Clear.r, impl.Clear.g, impl.Clear.b, impl.Clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Left-handed world and view with a projection that does not mirror: outward-wound triangles
    // appear clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Meshes are written as opaque whatever their alpha, so their order does not matter; the depth
    // test sorts them out.
    glDisable(GL_BLEND);
    impl.DrawShapes();

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target keeps its coverage: alpha 0.5 over an opaque
    // pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    impl.DrawColored(impl.LineVertices, GL_LINES);
    // Billboards are still hidden by nearer meshes but write no depth, so their soft edges do not
    // cut holes in billboards drawn after them.
    glDepthMask(GL_FALSE);
    impl.DrawColored(impl.BillboardVertices, GL_TRIANGLES);
    glDepthMask(GL_TRUE);

    impl.DrawInterfaceList();
    impl.EvictImages();
    glBindVertexArray(0);
    impl.LastCalls = impl.Calls;
    // Also drops the picture pointers held by the commands, so pictures may be destroyed once the
    // frame has ended.
    impl.ClearSubmissions();
}

// Call it after EndFrame and before Present, because the back buffer's contents are undefined once
// swapped. The size is that of the last BeginFrame.
Image2D GlRenderer::ReadPixels() {
    Impl& impl = *_impl;
    Image2D image;
    image.Width = int(impl.Viewport.x);
    image.Height = int(impl.Viewport.y);
    image.Pixels.resize(size_t(image.Width) * size_t(image.Height) * 4);
    std::vector<uint8_t> upsideDown(image.Pixels.size());
    impl.Win->MakeCurrent();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL rows start at the bottom.
    const size_t row = size_t(image.Width) * 4;
    // In a picture 720 rows high, row 0 is copied from row 719 of the read-back.
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(image.Pixels.data() + size_t(y) * row, upsideDown.data() + size_t(image.Height - 1 - y) * row, row);
    return image;
}

void GlRenderer::Present() {
    _impl->Win->MakeCurrent();
    _impl->Win->Swap();
}

int GlRenderer::DrawCalls() const { return _impl->LastCalls; }

int GlRenderer::CachedImageCount() const { return int(_impl->Images.size()); }

// Does not return null. A missing window and a GlRenderer constructor that throws end the same
// way: a logged warning and a NullRenderer of the requested size, so callers need no separate path
// for running without a display.
std::unique_ptr<Renderer> CreateRenderer(const WindowSettings& settings) {
    std::string error;
    std::unique_ptr<Window> window = Window::Create(settings, error);
    if (window) {
        try {
            return std::make_unique<GlRenderer>(std::move(window));
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    Log::Warn("no OpenGL 3.3 context ({}); running without drawing", error);
    return std::make_unique<NullRenderer>(float2(float(settings.Width), float(settings.Height)));
}

}  // namespace Velmora::Render
