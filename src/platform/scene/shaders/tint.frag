#version 440

layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
    vec4 tint;
};
layout(binding = 1) uniform sampler2D source;

// Pixels are premultiplied: white at a pixel's coverage is its alpha, not 1.
void main()
{
    vec4 c = texture(source, texCoord);
    vec3 rgb = c.rgb * tint.rgb;
    rgb = brightness >= 0.0 ? rgb + (vec3(c.a) - rgb) * brightness : rgb * (1.0 + brightness);
    fragColor = vec4(rgb, c.a) * qt_Opacity;
}
