'use strict';
// The Graphics view's frame in WebGL 1, as the desktop draws it in OpenGL 1.1 and GLU: the
// camera in the projection (a 100-degree perspective of aspect 1.3, near 0 and far 1, then
// the look-at with +Z up), no depth test, each item over the earlier ones: the two ground
// fields, the grid's lines, the shadow disc and the ball. Lines are drawn as quads of the
// desktop's width (2.2 rounds to 2 pixels, widened across their major axis as OpenGL widens
// its lines), each cut in front of the eye first: WebGL's lines are 1 pixel wide, and
// SwiftShader (Chromium's renderer without a GPU) drops a line that passes behind the eye.
// Our own few hundred lines rather than emscripten's emulation of OpenGL 1.1: that lacks
// display lists, rectangles and GLU's quadrics, and its gluLookAt and gluPerspective are
// wrong, so half of the frame would need mending anyway.
/* exported VimbrelScene */
const VimbrelScene = (() => {
  const vertexShader = `
    attribute vec3 a;     // the vertex; for a line, its end A
    attribute vec3 b;     // for a line, its end B
    attribute vec2 side;  // for a line: which end (0 A, 1 B) and which edge (-1, 1); else 0
    uniform mat4 camera;
    uniform vec3 shift;   // glTranslatef's
    uniform vec2 pixel;   // one pixel in clip units
    uniform float halfWidth; // [pixels]
    void main() {
      vec4 pa = camera * vec4(a + shift, 1.0);
      if (side.y == 0.0) {
        gl_Position = vec4(pa.xy, 0.0, pa.w); // the GPU clips what lies behind the eye
        return;
      }
      vec4 pb = camera * vec4(b + shift, 1.0);
      // Cut to the part in front of the eye and within twice the view: projected whole, a
      // line that reaches far out loses its pixels to the rasterizer's fixed-point range.
      const float near = 1e-3, band = 2.0;
      vec4 planes[5];
      planes[0] = vec4(0.0, 0.0, 0.0, 1.0);
      planes[1] = vec4(-1.0, 0.0, 0.0, band);
      planes[2] = vec4(1.0, 0.0, 0.0, band);
      planes[3] = vec4(0.0, -1.0, 0.0, band);
      planes[4] = vec4(0.0, 1.0, 0.0, band);
      for (int i = 0; i < 5; ++i) {
        float da = dot(planes[i], pa) - (i == 0 ? near : 0.0);
        float db = dot(planes[i], pb) - (i == 0 ? near : 0.0);
        if (da < 0.0 && db < 0.0) {
          gl_Position = vec4(0.0, 0.0, 0.0, -1.0); // wholly outside: nothing
          return;
        }
        if (da < 0.0) pa = mix(pa, pb, da / (da - db));
        else if (db < 0.0) pb = mix(pb, pa, db / (db - da));
      }
      vec2 sa = pa.xy / pa.w, sb = pb.xy / pb.w;
      vec2 d = (sb - sa) / pixel;
      vec2 across = abs(d.x) >= abs(d.y) ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
      vec2 p = side.x < 0.5 ? sa : sb;
      gl_Position = vec4(p + across * side.y * halfWidth * pixel, 0.0, 1.0);
    }`;
  const fragmentShader = `
    precision mediump float;
    uniform vec3 colour;
    void main() { gl_FragColor = vec4(colour, 1.0); }`;

  // gluPerspective(fovy, aspect, near, far) then gluLookAt(eye, aim, up (0, 0, 1)), as one
  // column-major matrix.
  function cameraMatrix(f) {
    const t = 1 / Math.tan((100 / 2) * Math.PI / 180), aspect = 1.3, near = 0, far = 1;
    const p = [t / aspect, 0, 0, 0, 0, t, 0, 0, 0, 0, (far + near) / (near - far), -1,
      0, 0, (2 * far * near) / (near - far), 0];
    const normal = (v) => { const l = Math.hypot(...v); return l ? v.map((c) => c / l) : v; };
    const cross = (u, v) => [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
      u[0] * v[1] - u[1] * v[0]];
    const forward = normal([f[3] - f[0], f[4] - f[1], f[5] - f[2]]);
    const side = normal(cross(forward, [0, 0, 1]));
    const up = cross(side, forward);
    // The look-at's rows are side, up and -forward, then the translation by -eye.
    const l = [side[0], up[0], -forward[0], 0, side[1], up[1], -forward[1], 0,
      side[2], up[2], -forward[2], 0, 0, 0, 0, 1];
    for (let i = 0; i < 3; ++i) l[12 + i] = -(l[i] * f[0] + l[4 + i] * f[1] + l[8 + i] * f[2]);
    const m = new Array(16).fill(0);
    for (let c = 0; c < 4; ++c)
      for (let r = 0; r < 4; ++r)
        for (let k = 0; k < 4; ++k) m[c * 4 + r] += p[k * 4 + r] * l[c * 4 + k];
    return m;
  }

  // GLU's sphere: stacks from the top (+Z) down, slices around, as quad strips; here as
  // triangles through the same vertices.
  function sphere(radius, slices, stacks) {
    const out = [];
    const at = (i, j) => {
      const rho = (Math.PI * j) / stacks, theta = (2 * Math.PI * (i % slices)) / slices;
      const r = j === 0 || j === stacks ? 0 : radius * Math.sin(rho);
      return [r * Math.sin(theta), r * Math.cos(theta), radius * Math.cos(rho)];
    };
    for (let j = 0; j < stacks; ++j)
      for (let i = 0; i < slices; ++i)
        out.push(...at(i, j), ...at(i, j + 1), ...at(i + 1, j),
          ...at(i + 1, j), ...at(i, j + 1), ...at(i + 1, j + 1));
    return out;
  }
  // GLU's disc of inner radius 0 and one loop: a fan around the centre.
  function disc(radius, slices) {
    const out = [];
    const at = (i) => {
      const a = (2 * Math.PI * (i % slices)) / slices;
      return [radius * Math.sin(a), radius * Math.cos(a), 0];
    };
    for (let i = 0; i < slices; ++i) out.push(0, 0, 0, ...at(i), ...at(i + 1));
    return out;
  }

  /// canvas: the view's client area; viewport: [width, height] fixed at creation, from the
  /// client area's lower-left corner (CSS pixels). tables: the core's scene tables.
  function create(canvas, viewport, tables) {
    const gl = canvas.getContext('webgl', { antialias: false, alpha: false, depth: false,
      preserveDrawingBuffer: true, powerPreference: 'low-power' });
    if (!gl) return null;

    const compile = (type, source) => {
      const s = gl.createShader(type);
      gl.shaderSource(s, source);
      gl.compileShader(s);
      if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
      return s;
    };
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER, vertexShader));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, fragmentShader));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    const attr = { a: gl.getAttribLocation(program, 'a'), b: gl.getAttribLocation(program, 'b'),
      side: gl.getAttribLocation(program, 'side') };
    const uni = {};
    for (const n of ['camera', 'shift', 'pixel', 'halfWidth', 'colour'])
      uni[n] = gl.getUniformLocation(program, n);

    // One buffer: [a, b, side] per vertex, 8 floats.
    const data = [];
    const parts = {};
    const addTriangles = (name, xyz) => {
      parts[name] = { first: data.length / 8, count: xyz.length / 3 };
      for (let i = 0; i < xyz.length; i += 3) data.push(xyz[i], xyz[i + 1], xyz[i + 2], 0, 0, 0, 0, 0);
    };
    for (const [i, g] of tables.fields.entries()) {
      const [x1, y1, x2, y2] = g.rect;
      addTriangles('field' + i, [x1, y1, 0, x2, y1, 0, x2, y2, 0, x1, y1, 0, x2, y2, 0, x1, y2, 0]);
    }
    parts.lines = { first: data.length / 8, count: 0 };
    for (const list of tables.lists)
      for (let s = 0; s < list.length; s += 6) {
        const A = list.slice(s, s + 3), B = list.slice(s + 3, s + 6);
        for (const [end, edge] of [[0, -1], [0, 1], [1, 1], [0, -1], [1, 1], [1, -1]])
          data.push(...A, ...B, end, edge);
        parts.lines.count += 6;
      }
    addTriangles('shadow', disc(10, 12));
    addTriangles('ball', sphere(10, 15, 15));
    const buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array(data), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(attr.a);
    gl.enableVertexAttribArray(attr.b);
    gl.enableVertexAttribArray(attr.side);
    gl.vertexAttribPointer(attr.a, 3, gl.FLOAT, false, 32, 0);
    gl.vertexAttribPointer(attr.b, 3, gl.FLOAT, false, 32, 12);
    gl.vertexAttribPointer(attr.side, 2, gl.FLOAT, false, 32, 24);

    // The canvas at `width` x `height` device pixels: the picture keeps its design, at the
    // scale of the canvas's pixels to its CSS pixels (clientWidth leaves out the page's zoom).
    const size = (width, height) => {
      canvas.width = width;
      canvas.height = height;
      const ratio = width / canvas.clientWidth;
      const vw = Math.round(viewport[0] * ratio), vh = Math.round(viewport[1] * ratio);
      gl.viewport(0, 0, vw, vh);
      gl.uniform2f(uni.pixel, 2 / vw, 2 / vh);
      gl.uniform1f(uni.halfWidth, Math.round(2.2 * ratio) / 2);
    };
    const shown = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    size(Math.round(shown.width * ratio), Math.round(shown.height * ratio));
    const [sky, grid, shadow, ball] = tables.palette;
    gl.clearColor(sky[0], sky[1], sky[2], 1);

    let camera = null;
    const draw = (name, colour, x, y, z) => {
      gl.uniform3f(uni.colour, colour[0], colour[1], colour[2]);
      gl.uniform3f(uni.shift, Math.fround(x), Math.fround(y), Math.fround(z));
      gl.drawArrays(gl.TRIANGLES, parts[name].first, parts[name].count);
    };
    return {
      /// One whole frame from the twelve frame parameters.
      frame(f) {
        camera = cameraMatrix(f);
        gl.uniformMatrix4fv(uni.camera, false, new Float32Array(camera));
        gl.clear(gl.COLOR_BUFFER_BIT);
        tables.fields.forEach((g, i) => draw('field' + i, g.colour, 0, 0, 0));
        draw('lines', grid, 0, 0, 0);
        draw('shadow', shadow, f[9], f[10], f[11]);
        draw('ball', ball, f[6], f[7], f[8]);
      },
      /// A new size of the canvas [device pixels], which clears it: the caller draws again.
      resize(width, height) {
        if (width !== canvas.width || height !== canvas.height) size(width, height);
      },
      /// Where a scene point lands on the canvas, from its top-left corner [CSS pixels], by
      /// the camera of the last frame.
      project(x, y, z) {
        const m = camera;
        const c = [0, 1, 3].map((r) => m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r]);
        const px = ((c[0] / c[2] + 1) / 2) * viewport[0];
        const py = ((c[1] / c[2] + 1) / 2) * viewport[1];
        return [px, canvas.clientHeight - py];
      },
      /// Waits until the frame is drawn: reading a pixel back waits for the GPU, which
      /// Chromium's finish does not.
      finish() { gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4)); },
    };
  }
  return { create };
})();
