#include "engine/graphics/Renderer.h"

#include "engine/base/AppState.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/HeldPages.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

namespace {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T>
using Held = std::unique_ptr<T, SdlDeleter>;

constexpr Uint32 TEXEL_FORMAT = SDL_PIXELFORMAT_RGBA32;
constexpr int TEXEL_BYTES = 4;
/// A few milliseconds of decoding.
constexpr int TEXELS_PER_PRELOAD = 400'000;
/// The texture of the letters grows by this many rows of the sheet as it fills.
constexpr int GLYPH_ROWS_STEP = 128;

struct LastFrame {
    int DrawCalls = 0;
    std::size_t TextureBytes = 0;
    /// The pages that were drawn from without being held, each told of once.
    std::vector<bool> Unheld = std::vector<bool>(Atlas::Get().Pages.size());
};

[[noreturn]] void ThrowSdlError(std::string_view attempt) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", attempt, SDL_GetError()));
}

Held<SDL_Surface> MakeSurface(int width, int height) {
    Held<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TEXEL_FORMAT));
    if (!surface) ThrowSdlError("make room for a picture");
    return surface;
}

Held<SDL_Surface> Decode(const Atlas::Page& page, const std::string& file, const Atlas::Picture& picture) {
    if (picture.Offset < 0 || picture.Length < 0 || std::size_t(picture.Offset) + picture.Length > file.size())
        throw DataError(fmt::format("{}: is cut short", page.File));
    const Held<SDL_Surface> png(IMG_Load_RW(SDL_RWFromConstMem(&file[picture.Offset], picture.Length), 1));
    if (!png) throw DataError(fmt::format("{}: {}", page.File, IMG_GetError()));
    if (!Rect{{0, 0}, Vec2(page.Width - png->w, page.Height - png->h)}.Contains(Vec2(picture.X, picture.Y)))
        throw DataError(fmt::format("{}: a picture lies outside the page", page.File));
    auto texels = MakeSurface(png->w, png->h);
    SDL_SetSurfaceBlendMode(png.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(png.get(), nullptr, texels.get(), nullptr);
    return texels;
}

void Fill(DrawList& list) {
    list.Clear();
    if (const auto camera = Camera::Main()) {
        list.Background = camera->Background;
        list.SetView(camera->DrawnProjection());
        // Bodies are drawn a little behind where they are, and outlines reach beyond their sprites.
        Drawable::DrawAll(list, camera->DrawnView().Grown({1, 1}));
        list.SetView();
    }
    for (const auto& canvas : Canvas::Shown())
        if (!canvas->IsWorld()) canvas->Draw(list);
}

/// Such a page is uploaded only when it is drawn, which holds up that frame.
void ReportUnheld(const DrawList& list) {
    LastFrame& last = AppState<LastFrame>();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Texture == DrawList::GLYPHS || HeldPages::IsHeld(batch.Texture) || last.Unheld[batch.Texture])
            continue;
        last.Unheld[batch.Texture] = true;
        Log::Error("The scene {} draws from the pictures of \"{}\", which it does not hold.", Scenes::ActiveName(),
                   Atlas::Get().Pages[batch.Texture].Group);
    }
}

} // namespace

void ComposeFrame(DrawList& list) {
    Fill(list);
    if (Font::Get().ClearIfFull()) Fill(list);
    AppState<LastFrame>().DrawCalls = int(list.Batches().size());
    ReportUnheld(list);
}

int LastDrawCalls() {
    return AppState<LastFrame>().DrawCalls;
}

std::size_t LastTextureBytes() {
    return AppState<LastFrame>().TextureBytes;
}

/// All that is lost with the graphics context.
class Renderer::Device {
public:
    Device(SDL_Window* window, bool waitForDisplay)
        : _renderer(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
          _pages(Atlas::Get().Pages.size()) {
        if (!_renderer) ThrowSdlError("draw in the window");
    }

    SDL_Renderer* Get() const { return _renderer.get(); }
    std::size_t TextureBytes() const { return _textureBytes; }
    std::size_t TexelsUploaded() const { return _texelsUploaded; }
    std::vector<int> PagesOnDevice() const {
        std::vector<int> numbers;
        for (std::size_t number = 0; number < _pages.size(); ++number)
            if (_pages[number].Texture) numbers.push_back(int(number));
        return numbers;
    }

    Vec2 OutputSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(Get(), &width, &height);
        return Vec2(width, height);
    }

    void Paint(const DrawList& list) {
        Prepare(list);
        UploadGlyphs();
        const Vec2 scale = OutputSize() / Screen::Size();
        SDL_RenderSetScale(Get(), scale.x, scale.y);
        const auto background = Polygon::Pack(list.Background);
        SDL_SetRenderDrawColor(Get(), background[0], background[1], background[2], 255);
        SDL_RenderClear(Get());

        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, Uv) == offsetof(SDL_Vertex, tex_coord));
        for (const DrawList::Batch& batch : list.Batches()) {
            const bool glyphs = batch.Texture == DrawList::GLYPHS;
            const std::span<const Vertex> vertices = glyphs ? OnGlyphTexture(batch.Vertices) : batch.Vertices;
            SDL_RenderGeometry(Get(), glyphs ? _glyphs.get() : _pages[batch.Texture].Texture.get(),
                               reinterpret_cast<const SDL_Vertex*>(vertices.data()), int(vertices.size()),
                               batch.Indices.data(), int(batch.Indices.size()));
        }
        SDL_RenderSetScale(Get(), 1, 1);
        AppState<LastFrame>().TextureBytes = _textureBytes;
    }

    /// Goes on with the first held page that is not yet whole, or else with the first that has never been read.
    bool UploadSome() {
        for (std::size_t number = 0; number < _pages.size(); ++number) {
            if (IsWhole(number) || !HeldPages::IsHeld(int(number))) continue;
            ReleaseUnheld({});
            for (int texels = 0; texels < TEXELS_PER_PRELOAD && !IsWhole(number);) texels += UploadPicture(number);
            return true;
        }
        for (std::size_t number = 0; number < _pages.size(); ++number) {
            if (IsRead(number)) continue;
            for (int texels = 0; texels < TEXELS_PER_PRELOAD && !IsRead(number);) texels += CheckPicture(number);
            return true;
        }
        return false;
    }

private:
    /// Filled picture by picture. Each has a margin, so what lies between them is never sampled.
    struct PageTexture {
        Held<SDL_Texture> Texture;
        std::size_t PicturesUploaded = 0;
        /// Of a page that is not held: decoded and forgotten.
        std::size_t PicturesChecked = 0;
        /// Kept until the last picture is in or checked.
        std::string File;
    };

    Held<SDL_Texture> MakeTexture(int width, int height) {
        Held<SDL_Texture> texture(SDL_CreateTexture(Get(), TEXEL_FORMAT, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) ThrowSdlError("make a texture");
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        _textureBytes += std::size_t(width) * height * TEXEL_BYTES;
        return texture;
    }

    bool IsWhole(std::size_t number) const {
        return _pages[number].PicturesUploaded == Atlas::Get().Pages[number].Pictures.size();
    }

    /// So a faulty file ends the game at its start, and not on the floor that needs it.
    bool IsRead(std::size_t number) const {
        const PageTexture& page = _pages[number];
        return std::max(page.PicturesUploaded, page.PicturesChecked) == Atlas::Get().Pages[number].Pictures.size();
    }

    /// The page's next one that has not been decoded; returns its number of texels.
    int CheckPicture(std::size_t number) {
        const Atlas::Page& source = Atlas::Get().Pages[number];
        PageTexture& page = _pages[number];
        if (page.File.empty()) page.File = Assets::Read(source.File);
        const auto texels = Decode(source, page.File, source.Pictures[page.PicturesChecked++]);
        if (IsRead(number) && !page.Texture) std::string().swap(page.File);
        return texels->w * texels->h;
    }

    /// The page's next one; returns its number of texels.
    int UploadPicture(std::size_t number) {
        const Atlas::Page& source = Atlas::Get().Pages[number];
        PageTexture& page = _pages[number];
        if (!page.Texture) {
            if (page.File.empty()) page.File = Assets::Read(source.File);
            page.Texture = MakeTexture(source.Width, source.Height);
        }
        const Atlas::Picture& picture = source.Pictures[page.PicturesUploaded++];
        const auto texels = Decode(source, page.File, picture);
        const SDL_Rect place{picture.X, picture.Y, texels->w, texels->h};
        SDL_UpdateTexture(page.Texture.get(), &place, texels->pixels, texels->pitch);
        if (IsWhole(number)) std::string().swap(page.File);
        _texelsUploaded += std::size_t(place.w) * place.h;
        return place.w * place.h;
    }

    /// Makes whole the pages that the list draws from. The pages that no scene holds go first, so that the two sets
    /// are never on the device together.
    void Prepare(const DrawList& list) {
        std::vector<bool> drawn(_pages.size());
        bool missing = false;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.Texture == DrawList::GLYPHS) continue;
            drawn[batch.Texture] = true;
            missing = missing || !IsWhole(batch.Texture);
        }
        if (!missing) return;
        ReleaseUnheld(drawn);
        for (std::size_t number = 0; number < _pages.size(); ++number)
            while (drawn[number] && !IsWhole(number)) UploadPicture(number);
    }

    /// Only before an upload, so that a page which the next scene holds again is kept.
    void ReleaseUnheld(const std::vector<bool>& drawn) {
        for (std::size_t number = 0; number < _pages.size(); ++number) {
            PageTexture& page = _pages[number];
            if (!page.Texture || HeldPages::IsHeld(int(number)) || (number < drawn.size() && drawn[number])) continue;
            const Atlas::Page& source = Atlas::Get().Pages[number];
            _textureBytes -= std::size_t(source.Width) * source.Height * TEXEL_BYTES;
            const std::size_t read = std::max(page.PicturesUploaded, page.PicturesChecked);
            page = {.PicturesChecked = read};
        }
    }

    /// The font hands out places on its whole sheet, of which the texture may hold only the top.
    std::span<const Vertex> OnGlyphTexture(const std::vector<Vertex>& vertices) {
        const float stretch = float(Font::SHEET_HEIGHT) / float(_glyphRows);
        _glyphVertices.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : _glyphVertices) vertex.Uv.y *= stretch;
        return _glyphVertices;
    }

    void UploadGlyphs() {
        Font::Rows rows = Font::Get().TakeChangedRows();
        const Font::Rows used = Font::Get().UsedRows();
        if (!_glyphs || used.End > _glyphRows) {
            // Grown by copying all that is used, which is rare and quick beside a page of pictures.
            if (_glyphs) _textureBytes -= std::size_t(Font::SHEET_WIDTH) * _glyphRows * TEXEL_BYTES;
            _glyphRows = std::min(Font::SHEET_HEIGHT,
                                  std::max(1, (used.End + GLYPH_ROWS_STEP - 1) / GLYPH_ROWS_STEP) * GLYPH_ROWS_STEP);
            _glyphs = MakeTexture(Font::SHEET_WIDTH, _glyphRows);
            rows = used;
        }
        rows.End = std::min(rows.End, _glyphRows);
        if (rows.End <= rows.Begin) return;
        const SDL_Rect band{0, rows.Begin, Font::SHEET_WIDTH, rows.End - rows.Begin};
        const std::uint8_t* coverage = &Font::Get().Sheet()[std::size_t(band.y) * band.w];
        std::vector<std::uint8_t> texels(std::size_t(band.w) * band.h * TEXEL_BYTES, 255);
        for (int i = 0; i < band.w * band.h; ++i) texels[i * TEXEL_BYTES + 3] = coverage[i];
        SDL_UpdateTexture(_glyphs.get(), &band, texels.data(), band.w * TEXEL_BYTES);
    }

    Held<SDL_Renderer> _renderer;
    std::vector<PageTexture> _pages;
    Held<SDL_Texture> _glyphs;
    int _glyphRows = 0;
    std::vector<Vertex> _glyphVertices;
    std::size_t _textureBytes = 0;
    std::size_t _texelsUploaded = 0;
};

Renderer::Renderer(SDL_Window* window, bool waitForDisplay) : _window(window), _waitForDisplay(waitForDisplay) {
    Reset();
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    ComposeFrame(_list);
    _device->Paint(_list);
    SDL_RenderPresent(_device->Get());
}

void Renderer::SavePng(const std::string& path) {
    ComposeFrame(_list);
    _device->Paint(_list);
    const Vec2 size = OutputSize();
    const auto picture = MakeSurface(int(size.x), int(size.y));
    if (SDL_RenderReadPixels(_device->Get(), nullptr, TEXEL_FORMAT, picture->pixels, picture->pitch) != 0)
        ThrowSdlError("read the picture back");
    const Held<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), path.c_str()) != 0) ThrowSdlError("write " + path);
}

Vec2 Renderer::OutputSize() const {
    return _device->OutputSize();
}

std::size_t Renderer::TextureBytes() const {
    return _device->TextureBytes();
}

std::vector<int> Renderer::PagesOnDevice() const {
    return _device->PagesOnDevice();
}

std::size_t Renderer::TexelsUploaded() const {
    return _device->TexelsUploaded();
}

bool Renderer::PreloadSome() {
    return _device->UploadSome();
}

void Renderer::PreloadAll() {
    while (PreloadSome()) {
    }
}

void Renderer::Reset() {
    // A window takes one renderer at a time, so the old one has to go first.
    _device.reset();
    _device = std::make_unique<Device>(_window, _waitForDisplay);
}

} // namespace engine
