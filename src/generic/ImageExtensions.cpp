/*
 * Treats an image as two parts: sprite and tint are set on the image itself, while size, rotation
 * and position go through its element rect. A placement can be applied from a record and read back
 * into one. No state is kept here, so calls work from the element's current values.
 */
#include "generic/ImageExtensions.h"

#include "generic/ElementRectExtensions.h"
#include "generic/GraphicColor.h"
#include "platform/ElementRect.h"
#include "platform/Sprite.h"

namespace Brisolen {

using Ext = ElementRectExtensions;

void ImageExtensions::SetImageData(Platform::Image* image, Platform::Sprite* sprite,
                                   const ::Brisolen::ImageData& data) {
    image->SetSprite(sprite);
    Platform::ElementRect* rt = image->GetRect();
    Ext::SetRotation(rt, data.m_rotation);
    Ext::SetSize(rt, data.m_size);
    // Position goes last, so the recorded value stands whatever the rotation and resize did to it.
    rt->SetAnchoredPosition(data.m_pos);
}

::Brisolen::ImageData ImageExtensions::ImageData(const Platform::Image* image) {
    const Platform::ElementRect* rt = image->GetRect();
    // Reading back is lossy: a rotation of 12.4 degrees is recorded as 12.
    return {SpriteName(image), Ext::Pos(rt), Ext::Size(rt, true), Ext::Rotation(rt)};
}

std::string ImageExtensions::SpriteName(const Platform::Image* image) {
    return image->GetSprite() ? image->GetSprite()->name : std::string();
}

void ImageExtensions::SetMaxSize(Platform::Image* image, float maxSize) {
    // Starting from the natural size keeps an earlier limit from carrying over: 400 by 200 limited
    // to 50, then to 100, ends at 100 by 50.
    image->SetNativeSize();
    Ext::SetMaxSize(image->GetRect(), maxSize);
}

void ImageExtensions::SetHalfNativeSize(Platform::Image* image) {
    // Without this reset a second call would leave a quarter of the natural width and height.
    image->SetNativeSize();
    Platform::ElementRect* rt = image->GetRect();
    Ext::SetWidth(rt, Ext::Width(rt) * 0.5f);
    Ext::SetHeight(rt, Ext::Height(rt) * 0.5f);
}

void ImageExtensions::SetColor(Platform::Image* image, const FloatArray& rgba) { GraphicColor::SetColor(image, rgba); }
void ImageExtensions::SetColor(Platform::Image* image, const Platform::Color& color) { image->SetColor(color); }
void ImageExtensions::SetAlpha(Platform::Image* image, float alpha) { GraphicColor::SetAlpha(image, alpha); }
float ImageExtensions::Alpha(const Platform::Image* image) { return GraphicColor::Alpha(image); }
void ImageExtensions::SetPos(Platform::Image* image, Platform::Vector2 pos) {
    image->GetRect()->SetAnchoredPosition(pos);
}
void ImageExtensions::SetParent(Platform::Image* image, Platform::ElementRect* parent) {
    image->GetRect()->SetParent(parent, true);
}

}  // namespace Brisolen
