#pragma vertex blit
#pragma keywords DOUBLED BROKEN
#pragma default _Value 0.25

uniform float _Value;

void main() {
    o_Color = vec4(_Value);
#ifdef DOUBLED
    o_Color *= 2.0;
#endif
#ifdef BROKEN
    o_Color = undeclared;
#endif
}
