/*
 * Decodes the whole GIF from memory in one go, then paints its frames in turn onto one canvas that
 * starts black and is not cleared in between. A picture is stored after each frame, with the delay
 * at the same index.
 */
#pragma once

// Reads an animated GIF back with giflib: its frames laid over each other
// as a player shows them, and their delays.

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <cstring>
#include <vector>

struct ReadGif {
    // Set last, after all frames are painted; if opening or decoding fails it stays false and both
    // lists are empty.
    bool ok = false;
    std::vector<QImage> frames;  // each frame as shown, whole picture
    std::vector<int> delays;     // hundredths of a second
};

inline ReadGif readGif(const QByteArray& bytes) {
    struct Source {
        const QByteArray& bytes;
        qsizetype at = 0;
    } source{bytes};
    const auto readBytes = [](GifFileType* gif, GifByteType* into, int length) {
        auto* s = static_cast<Source*>(gif->UserData);
        // Near the end fewer bytes are left than asked for; the short count tells giflib that the
        // data has run out.
        const int n = static_cast<int>(std::min<qsizetype>(length, s->bytes.size() - s->at));
        std::memcpy(into, s->bytes.constData() + s->at, static_cast<std::size_t>(n));
        s->at += n;
        return n;
    };
    ReadGif result;
    int error = 0;
    GifFileType* gif = DGifOpen(&source, readBytes, &error);
    if (!gif) return result;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return result;
    }
    QImage shown(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // A frame's own colour map takes precedence over the global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        GraphicsControlBlock control{};
        // For a frame without a control extension giflib sets the transparent colour to -1, which
        // matches no index.
        DGifSavedExtensionToGCB(gif, i, &control);
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                // A transparent pixel shows the frame before.
                if (index == control.TransparentColor) continue;
                const GifColorType c = map->Colors[index];
                shown.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        result.frames.push_back(shown.copy());
        result.delays.push_back(control.DelayTime);
    }
    result.ok = true;
    DGifCloseFile(gif, &error);
    return result;
}
